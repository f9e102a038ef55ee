/*
 * Runs the Preferences dialog: a units choice, a scale in percent, and a label showing the main
 * wing's span at that scale. readAll and writeAll carry the unit choice to and from the
 * preferences file in the configuration folder; a file that could not be used is never written
 * over. Applying converts and rescales a copy of the plane, which replaces the plane only when the
 * project file can still hold it, and then resets the views. Cancelling restores the choice
 * remembered when the dialog was shown.
 */
#include "editor/commands/preferences.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/file_errors.h"
#include "base/number_text.h"
#include "base/value_reader.h"
#include "document/plane.h"
#include "document/plane_operations.h"
#include "document/project_saving.h"
#include "editor/commands/failure_rule.h"
#include "editor/commands/user_dialogs.h"
#include "editor/panels/length_text.h"
#include "editor/window/editor.h"
#include "editor/window/editor_environment.h"
#include "editor/window/main_controls.h"
#include "editor/window/program_picture.h"
#include "editor/window/render_view.h"
#include "editor/window/small_fonts.h"
#include "editor/window/view_setup.h"
#include "ui_core/preferences_file.h"

namespace ferlo {

namespace {

// A scale of 100 % leaves every length as it is.
const QString kFullScale = QStringLiteral("100");
// What the span label shows for a span beyond the bound: "beyond 1e12".
const QString kSpanBeyondFileLimit = beyondFileLimit().section(QLatin1Char(','), 0, 0);

// The zoom the window leaves the 3D view with, at the start angles.
constexpr double kCameraZoom = 200;

// Shows `text` whole in `label`: in the window's font, or a smaller one when
// that is too wide for the label (a span of 13 digits and two decimals).
void showWhole(QLabel& label, const QString& text) {
    constexpr double kSmallestPointSize = 5;
    // Starts from the parent's font each time, so a shorter text gets the full size back.
    QFont font = label.parentWidget()->font();
    const int room = label.contentsRect().width();
    // Shrinks in steps of 0.5 point but never below 5 points; text still too wide at 5 points is
    // shown anyway.
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() - 0.5 >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label.setFont(font);
    label.setText(text);
}

}  // namespace

Preferences::Preferences(Editor& main, ViewSetup& views, RenderView& render)
    : QDialog(main.controls().Main),
      InchesOption(nullptr),
      MillimetersOption(nullptr),
      ScaleText(new QLineEdit(kFullScale, this)),
      SpanLabel(new QLabel(this)),
      Image1(new QLabel(this)),
      CloseCommand(new QPushButton(QStringLiteral("Close"), this)),
      CancelCommand(new QPushButton(QStringLiteral("Cancel"), this)),
      main_(main),
      views_(views),
      render_(render) {
    setObjectName("Prefs");
    setWindowTitle(QStringLiteral("Preferences"));
    resize(300, 176);

    Image1->setObjectName("Image1");
    Image1->setPixmap(programPicture(QSize(112, 112)));
    Image1->setGeometry(10, 10, 112, 112);
    SpanLabel->setObjectName("SpanLabel");
    SpanLabel->setGeometry(10, 128, 112, 20);
    SpanLabel->setAlignment(Qt::AlignCenter);
    SpanLabel->setToolTip(QStringLiteral("Wing span"));

    // Both option buttons share this group box as parent, which is how their exclusivity groups
    // them.
    auto* units = new QGroupBox(QStringLiteral("Units"), this);
    units->setObjectName("UnitsFrame");
    units->setGeometry(132, 6, 158, 72);
    InchesOption = new QRadioButton(QStringLiteral("Inches"), units);
    InchesOption->setObjectName("InchesOption");
    InchesOption->setGeometry(10, 22, 140, 20);
    MillimetersOption = new QRadioButton(QStringLiteral("Millimeters"), units);
    MillimetersOption->setObjectName("MillimetersOption");
    MillimetersOption->setGeometry(10, 44, 140, 20);

    auto* scale = new QGroupBox(QStringLiteral("Scale"), this);
    scale->setObjectName("ScaleFrame");
    scale->setGeometry(132, 82, 158, 52);
    // Moved into the Scale group box, so its geometry counts from that box.
    ScaleText->setParent(scale);
    ScaleText->setObjectName("ScaleText");
    ScaleText->setGeometry(10, 22, 80, 22);
    auto* percent = new QLabel(QStringLiteral("%"), scale);
    percent->setGeometry(96, 22, 20, 22);

    CloseCommand->setObjectName("CloseCommand");
    CloseCommand->setGeometry(132, 142, 75, 26);
    CloseCommand->setDefault(true);
    CancelCommand->setObjectName("CancelCommand");
    CancelCommand->setGeometry(215, 142, 75, 26);

    // Every edit of the scale text updates the span label at once.
    connect(ScaleText, &QLineEdit::textChanged, this, [this] { showSpan(); });
    connect(CloseCommand, &QPushButton::clicked, this, [this] { CloseCommand_Click(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
}

void Preferences::load(bool smallFonts) {
    if (smallFonts) enlargeForSmallFonts(*this);
    // The options follow the plane's own units, not the preferences file.
    selectUnitOption(main_.plane().units);
    ScaleText->setText(kFullScale);
}

QString Preferences::readAll() {
    const PreferencesRead read =
        readPreferencesFile(QDir(main_.environment().paths.configFolder).filePath(kPreferencesFileName).toStdString());
    if (!read.unusable.empty()) {
        // Once set, writeAll skips every later save, so the file that could not be used stays as
        // it is.
        leaveFileAsItIs_ = true;
        main_.dialogs().warning(QStringLiteral("The preferences file could not be used; it is left as it is.\n") +
                                QString::fromStdString(read.unusable));
    }
    // The options are set from the values read even when the file was unusable.
    setOptions(read.values.inches, read.values.millimeters);
    return QString::fromStdString(read.values.demostate);
}

void Preferences::writeAll() {
    if (leaveFileAsItIs_) return;
    const QString path = QDir(main_.environment().paths.configFolder).filePath(kPreferencesFileName);
    try {
        // A failed write is reported in a warning and is not passed on.
        writePreferencesFile(path.toStdString(), InchesOption->isChecked(), MillimetersOption->isChecked());
    } catch (const WriteError& error) {
        main_.dialogs().warning(QStringLiteral("The preferences could not be saved.\n") +
                                QString::fromStdString(error.what()));
    }
}

bool Preferences::inchesOption() const { return InchesOption->isChecked(); }

void Preferences::selectUnitOption(LengthUnit unit) {
    setOptions(unit == LengthUnit::Inches, unit == LengthUnit::Millimeters);
}

// Both options may be clear (a preferences file that selects neither), which
// exclusive option buttons cannot show; they are exclusive again afterwards.
void Preferences::setOptions(bool inches, bool millimeters) {
    InchesOption->setAutoExclusive(false);
    MillimetersOption->setAutoExclusive(false);
    MillimetersOption->setChecked(millimeters);
    // When both are set, Millimeters wins: inches and millimeters both true leave only Millimeters
    // checked.
    InchesOption->setChecked(inches && !millimeters);
    InchesOption->setAutoExclusive(true);
    MillimetersOption->setAutoExclusive(true);
}

std::optional<double> Preferences::typedScale() const {
    const std::optional<double> percent = parseNumber(ScaleText->text().toStdString());
    // The negated test also refuses NaN; zero, negative and unreadable text all give no scale, so
    // callers fall back to 100 %.
    if (!percent || !(*percent > 0)) return std::nullopt;
    // Percent becomes a factor: "50" gives 0.5.
    return *percent / 100;
}

void Preferences::showSpan() {
    skipOnFailure([&] {
        const Plane& plane = main_.plane();
        const SymWingSections& wing = plane.mainWing.current();
        // Both halves of the current panel's reach: span 600 and shift 50 at "50" % give (600 +
        // 50) × 2 × 0.5 = 650.
        const double span = (wing.span + wing.shift) * 2 * typedScale().value_or(1);
        // A span the model cannot take is no length to write out in full.
        showWhole(*SpanLabel, fitsProjectFile(span) ? Formatter(span, plane.units) : kSpanBeyondFileLimit);
    });
}

void Preferences::showEvent(QShowEvent* event) {
    // Remembered so that reject can put the options back.
    inchesAtShow_ = InchesOption->isChecked();
    millimetersAtShow_ = MillimetersOption->isChecked();
    showSpan();
    QDialog::showEvent(event);
}

void Preferences::apply(Effects markWhenChanged) {
    Plane& plane = main_.plane();
    const LengthUnit unit = InchesOption->isChecked()        ? LengthUnit::Inches
                            : MillimetersOption->isChecked() ? LengthUnit::Millimeters
                                                             : plane.units;
    // An unusable scale is refused before anything changes, and the dialog stays open.
    if (const QString refused = scaleRefusal(); !refused.isEmpty()) {
        main_.dialogs().warning(refused);
        return;
    }
    const double scale = typedScale().value_or(1);
    const bool changed = unit != plane.units || scale != 1;
    // Worked out on a copy: a result the project file could not hold
    // would leave an aircraft that can no longer be saved.
    std::optional<Plane> result;
    if (changed) {
        bool holds = false;
        try {
            // Any exception while converting, or a result the file cannot hold, leaves `holds`
            // false, so the plane is left untouched and the dialog stays open.
            result = plane;
            switchUnits(*result, unit);
            rescaleAll(*result, scale);
            holds = projectFileCanHold(*result);
        } catch (const std::exception&) {
        }
        if (!holds) {
            main_.dialogs().warning(refusal(unit != plane.units, scale));
            return;
        }
    }
    // Every tab, not the wing's alone: a box still showing a length in the
    // old unit or scale would write it back at its next commit.
    main_.edit(
        [&] {
            // The checked copy replaces the plane only here, inside the edit; Effects::RefillTabs
            // is requested even when nothing changed.
            if (result) plane = std::move(*result);
            main_.setTab(ParameterTab::Wing);
        },
        when(changed, markWhenChanged) | Effects::RefillTabs);
    // After the edit, the plan view is shown, the 3D camera is reset to its start angles and zoom,
    // and the 3D view is rebuilt.
    views_.show(ViewKind::VTop);
    skipOnFailure([&] { render_.setViewTransform(0, 0, kCameraZoom, kStartCameraYaw, kStartCameraPitch); });
    main_.follow(Effects::Rebuild3D);
    accept();
    // Reset after accept, so the next opening starts at full scale.
    ScaleText->setText(kFullScale);
}

// Differs from closing only in the effect it marks when the model changed: none here,
// Effects::Unsaved for the Close button.
void Preferences::applyPreferences() { apply(Effects::None); }

void Preferences::CloseCommand_Click() { apply(Effects::Unsaved); }

QString Preferences::refusal(bool converting, double scale) const {
    // Converting at "50" % gives "The model was not converted and scaled by 50 %: a length would
    // be …".
    QString change = converting ? QStringLiteral("converted") : QString();
    if (scale != 1) {
        change += (converting ? QStringLiteral(" and scaled by ") : QStringLiteral("scaled by ")) + ScaleText->text() +
                  QStringLiteral(" %");
    }
    return QStringLiteral("The model was not ") + change + QStringLiteral(": a length would be ") + beyondFileLimit() +
           QStringLiteral(". Nothing was changed.");
}

QString Preferences::scaleRefusal() const {
    const QString text = ScaleText->text().trimmed();
    // Empty text counts as 100 % and is not refused.
    if (text.isEmpty() || typedScale()) return {};
    const QString scaledBy = QStringLiteral("The model was not scaled by ") + text + QStringLiteral(" %: ");
    const QString unchanged = QStringLiteral(". Nothing was changed.");
    switch (parseNumberText(text.toStdString()).fault) {
    case NumberFault::TooLarge: return scaledBy + QStringLiteral("a length would be ") + beyondFileLimit() + unchanged;
    case NumberFault::TooNearZero:
        return scaledBy + QStringLiteral("the scale is ") + nearerToZeroThanHeld() + unchanged;
    case NumberFault::None:
    // A number that reads without fault but is not above 0 also falls through to the general
    // message below.
    case NumberFault::NotANumber: break;
    }
    return QStringLiteral("The model was not scaled: the scale is a number of percent above 0, and \"") + text +
           QStringLiteral("\" is not") + unchanged;
}

void Preferences::CancelCommand_Click() { reject(); }

void Preferences::reject() {
    QDialog::reject();
    // The options come back to how they were when the dialog was shown, and the scale text to 100
    // %.
    setOptions(inchesAtShow_, millimetersAtShow_);
    ScaleText->setText(kFullScale);
}

}  // namespace ferlo
