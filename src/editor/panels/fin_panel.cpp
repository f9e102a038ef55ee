/*
 * Builds the fin tab: the rudder's surface boxes, plus two offset rows placed under them, each row
 * bound through a FieldTable to a double member of the plane's single fin section. The part getter
 * returns the same fin every time, the two thickness fields show plain numbers while the rest show
 * lengths, and fill only rewrites the boxes from the model.
 */
#include "editor/panels/fin_panel.h"

#include <QLineEdit>

#include "document/plane.h"
#include "editor/panels/field_table.h"
#include "editor/panels/panel_widgets.h"
#include "editor/window/editor.h"
#include "editor/window/main_controls.h"

namespace ferlo {

FinPanel::FinPanel(Editor& main) {
    QWidget* page = main.controls().pages[static_cast<int>(ParameterTab::Fin)];
    boxes = addSurfaceBoxes(page, QStringLiteral("Rudder"), false);
    Offset1 = addBoxRow(page, QStringLiteral("Offset1RudderText"), QStringLiteral("Offset 1"), boxes.bottom);
    // The second offset row goes one kRowHeight below the first, which starts at the bottom of the
    // surface boxes.
    Offset2 =
        addBoxRow(page, QStringLiteral("Offset2RudderText"), QStringLiteral("Offset 2"), boxes.bottom + kRowHeight);

    VertWingSection& fin = main.plane().fin;
    // Unlike the equipment tab, there is no current item to follow: the lambda always yields the
    // one fin section.
    const auto part = [&fin]() -> VertWingSection& { return fin; };
    const SurfaceBoxes& b = boxes;
    fields_ = std::make_unique<FieldTable>(
        main, std::vector<Field>{
                  memberField(b.LengthB, part, &VertWingSection::length1),
                  memberField(b.PosB, part, &VertWingSection::pos1),
                  memberField(b.ThicknessB, part, &VertWingSection::thickness1, FieldForm::Plain),
                  memberField(b.LengthE, part, &VertWingSection::length2),
                  memberField(b.PosE, part, &VertWingSection::pos2),
                  memberField(b.ThicknessE, part, &VertWingSection::thickness2, FieldForm::Plain),
                  memberField(b.Span, part, &VertWingSection::span),
                  memberField(b.Shift, part, &VertWingSection::shift),
                  memberField(Offset1, part, &VertWingSection::offset1),
                  memberField(Offset2, part, &VertWingSection::offset2),
              });
}

FinPanel::~FinPanel() = default;

void FinPanel::fill() { fields_->fill(); }

}  // namespace ferlo
