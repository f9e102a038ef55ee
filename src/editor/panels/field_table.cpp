#include "editor/panels/field_table.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "base/number_text.h"
#include "base/value_reader.h"
#include "document/plane.h"
#include "editor/commands/failure_rule.h"
#include "editor/panels/length_text.h"

namespace ferlo {

FieldTable::FieldTable(Editor& main, std::vector<Field> fields) : main_(main), fields_(std::move(fields)) {
    for (std::size_t row = 0; row < fields_.size(); ++row) {
        QLineEdit* box = fields_[row].box;
        connections_.push_back(QObject::connect(box, &QLineEdit::textEdited, box, [this, row] { commit(row); }));
        connections_.push_back(QObject::connect(box, &QLineEdit::returnPressed, box, [this, row, box] {
            if (box->isModified()) commit(row);
        }));
        connections_.push_back(QObject::connect(box, &QLineEdit::editingFinished, box,
                                                [this, row] { skipOnFailure([&] { finish(row); }); }));
    }
}

FieldTable::~FieldTable() {
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

QString FieldTable::textOf(const Field& field) const {
    const double value = field.get();
    if (field.form == FieldForm::Length) return Formatter(value, main_.plane().units);
    return QString::fromStdString(formatNumber(value));
}

namespace {

// A number wider than its box shows its start, its leading digits; the box
// the user types in keeps the cursor where it is.
void showStartUnlessTyping(QLineEdit* box) {
    if (!box->hasFocus()) box->setCursorPosition(0);
}

// A box whose text is not what its part holds has a red frame and says why
// in its tooltip; an empty `remark` takes both away.
void markRemark(QLineEdit* box, const QString& remark) {
    if (box->toolTip() == remark) return;
    box->setToolTip(remark);
    box->setStyleSheet(remark.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
}

double storedValue(const Field& field) { return field.getStored ? field.getStored() : field.get(); }

void store(const Field& field, double value) {
    if (field.setStored) {
        field.setStored(value);
    } else {
        field.set(value);
    }
}

}  // namespace

void FieldTable::fill() {
    for (std::size_t row = 0; row < fields_.size(); ++row) {
        if (fields_[row].box == committing_) continue;
        // A box whose part cannot be read keeps its text; the others fill.
        skipOnFailure([&] { show(row); });
    }
}

void FieldTable::finish(std::size_t row) {
    QLineEdit* box = fields_[row].box;
    const bool typedHere = typing_ && typing_->row == row;
    // A marked text gives way to what the part holds.
    if (typedHere && !typing_->appliedWhole) {
        show(row);
        return;
    }
    // A text applied whole stays as typed; Enter commits it again only once
    // it is edited.
    if (typedHere) {
        typing_.reset();
        box->setModified(false);
    }
    showStartUnlessTyping(box);
}

void FieldTable::show(std::size_t row) {
    const Field& field = fields_[row];
    if (typing_ && typing_->row == row) typing_.reset();
    const QString text = textOf(field);
    markRemark(field.box, QString());
    if (field.box->text() != text) {
        const QSignalBlocker quiet(field.box);
        field.box->setText(text);
    }
    // Enter commits this text only once the user has edited it.
    field.box->setModified(false);
    showStartUnlessTyping(field.box);
}

void FieldTable::commit(std::size_t row) {
    const Field& field = fields_[row];
    LeadingNumber number = leadingNumberOf(field.box->text());
    if (number.value && field.refusal) {
        const QString refusal = field.refusal(*number.value);
        if (!refusal.isEmpty()) number = {std::nullopt, refusal};
    }
    committing_ = field.box;
    main_.edit([&] {
        if (!typing_ || typing_->row != row) typing_ = Typing{row, storedValue(field)};
        const double before = typing_->before;
        if (number.value) {
            field.set(*number.value);
            if (fitsProjectFile(storedValue(field))) return Effects::Edited | field.after;
            number = {std::nullopt, beyondProjectFileRemark()};
        }
        // A text that sets nothing leaves the part as it was before the text.
        if (storedValue(field) == before) return Effects::None;
        store(field, before);
        return Effects::Edited | field.after;
    });
    committing_ = nullptr;
    if (typing_ && typing_->row == row) typing_->appliedWhole = number.value && number.remark.isEmpty();
    markRemark(field.box, number.remark);
}

}  // namespace ferlo
