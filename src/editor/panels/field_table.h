#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QMetaObject>
#include <QString>

#include "editor/window/editor.h"

class QLineEdit;

namespace ferlo {

class Editor;

// How a box shows its field: a length through `Formatter` in the model's
// unit, or a plain ratio as the shortest exact number text.
enum class FieldForm { Length, Plain };

// One numeric box of a parameter tab and the field it edits.
struct Field {
    QLineEdit* box = nullptr;
    std::function<double()> get;
    std::function<void(double)> set;
    FieldForm form = FieldForm::Length;
    // What follows a commit besides the mark and the refresh (a refill of
    // the tab, say).
    Effects after = Effects::None;
    // Why the field does not take a value (a count out of its range, say),
    // as the box's tooltip shows it; empty for a value it takes. Nothing
    // when empty: the field takes every value a project file holds.
    std::function<QString(double)> refusal{};
    // The part's own value, for a box that shows a value worked out from it
    // (the overall span from the span and the shift): what a refused text
    // puts back, and what must stay within what a project file holds.
    // Empty: `get` and `set`.
    std::function<double()> getStored{};
    std::function<void(double)> setStored{};
};

// The numeric boxes of one parameter tab as one table. A box commits the
// text it shows after every edit the user makes, and on Enter once the user
// has edited it: the number the text starts with is set through the edit
// path: the project marked unsaved and the drawing area refreshed. Enter in
// a box the user has not edited since it last showed its part commits
// nothing: the text shown (a length rounded down to whole millimetres) never
// rounds the part. A text that sets nothing (no leading number, a value
// beyond what a project file holds or the field takes) puts back what the
// part held before the text was typed, and is shown as not applied: a red
// frame, and a tooltip saying why. A text of which only the leading number
// is read ("12abc") sets it and gets the same frame, its tooltip naming the
// value read. On Enter and when the box loses the focus, a text that set
// its number whole stays as the user typed it ("12.5"); a marked one shows
// again what its part holds, unmarked. A box without the focus shows a
// number wider than itself from its start.
// Filling writes every box from its getter and never writes to the model;
// a fill that a box's own commit causes leaves that box as the user typed it.
class FieldTable {
public:
    FieldTable(Editor& main, std::vector<Field> fields);
    ~FieldTable();
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    void fill();
    // The text `field` shows for its part's value now.
    QString textOf(const Field& field) const;

private:
    void commit(std::size_t row);
    // Enter, or the focus gone: the typing in the box ends.
    void finish(std::size_t row);
    // The box shows its part's value, marked as applied; what the user
    // types next starts from that value.
    void show(std::size_t row);

    Editor& main_;
    std::vector<Field> fields_;
    // The box being typed in (its row), the part's value before its text,
    // and whether its last commit set the number its whole text is: from
    // its first commit after it last showed its part, until the typing ends
    // or another box of the table commits.
    struct Typing {
        std::size_t row;
        double before;
        bool appliedWhole = false;
    };
    std::optional<Typing> typing_;
    std::vector<QMetaObject::Connection> connections_;
    const QLineEdit* committing_ = nullptr;
};

}  // namespace ferlo

namespace ferlo {

// A field for the double `member` of the part that `partOf()` returns at
// the time of each read or write (the current box, say).
template <typename PartOf, typename Part>
Field memberField(QLineEdit* box, PartOf partOf, double Part::*member, FieldForm form = FieldForm::Length) {
    return {box, [=] { return partOf().*member; }, [=](double v) { partOf().*member = v; }, form};
}

}  // namespace ferlo
