#include "editor/drawing/tracing_pictures.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include "document/plane_operations.h"
#include "document/project_saving.h"
#include "editor/drawing/drawing_area.h"
#include "editor/drawing/pointer_shapes.h"
#include "editor/window/scene_view_host.h"
#include "support/drawing_area_editor.h"
#include "support/editor_window.h"
#include "support/fake_image_converter.h"
#include "support/file_stamps.h"
#include "support/fuselage_sections.h"
#include "support/pointer_events.h"
#include "support/popup_menu.h"
#include "support/project_text.h"
#include "support/screen_grab.h"
#include "support/scripted_dialogs.h"
#include "support/snapshot.h"
#include "support/wait_cursor.h"
#include "view3d/scene_view.h"

namespace ferlo {
namespace {

constexpr QRgb kRed = 0xffff0000;

// A red picture, 100 x 60 unless told, written as PNG under a name that says
// BMP: pictures are read by their content.
std::string writePicture(const testing::TempDir& dir, const std::string& name = "plan.bmp",
                         QSize size = QSize(100, 60)) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kRed);
    const std::string path = (dir.path() / name).string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
    return path;
}

// The share of red pixels among the whole pixels inside `rect` (a picture
// placed at half a pixel may cover the row or column around it).
double redShare(const QImage& image, const QRectF& rect) {
    int red = 0;
    int all = 0;
    for (int y = static_cast<int>(std::ceil(rect.top())); y < static_cast<int>(rect.bottom()); ++y) {
        for (int x = static_cast<int>(std::ceil(rect.left())); x < static_cast<int>(rect.right()); ++x) {
            red += image.pixel(x, y) == kRed;
            ++all;
        }
    }
    return all == 0 ? 0 : static_cast<double>(red) / all;
}

QRectF placeOf(const TracingPicture& p) { return {p.bitmapPos.x, p.bitmapPos.y, p.bitmapSize.x, p.bitmapSize.y}; }

struct Items {
    bool move, size, clear, lockEnabled, lockChecked;
    bool operator==(const Items&) const = default;
};

Items itemsOf(const MainControls& c) {
    return {c.MoveBitmap->isEnabled(), c.SizeBitmap->isEnabled(), c.ClearBitmap->isEnabled(), c.LockZoom->isEnabled(),
            c.LockZoom->isChecked()};
}

// A picture loaded in VTop is centred at its natural size; resized to 50 %
// it keeps its top-left corner; the Side view has none of it, VTop shows it
// again at its last place and size; Clear Bitmap removes it.
TEST(TracingPictures, LoadResizeKeepPerViewAndClear) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    const MainControls& c = main.controls();
    TracingPictures& pictures = main.pictures();
    EXPECT_EQ(itemsOf(c), (Items{false, false, false, false, false}));

    editor.dialogs.files = {QString::fromStdString(writePicture(editor.config))};
    pictures.loadBitmap();
    EXPECT_EQ(editor.dialogs.fileFilters.back(), pictureFilter());
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    EXPECT_TRUE(vtop.bitmapLoaded);
    EXPECT_EQ(vtop.bitmapSize, (Point2D{100, 60}));
    EXPECT_EQ(vtop.bitmapPos, (Point2D{c.DrawArea->width() / 2.0 - 50, c.DrawArea->height() / 2.0 - 30}));
    EXPECT_EQ(vtop.bitmapScale, 100);
    EXPECT_EQ(itemsOf(c), (Items{true, true, true, true, false}));
    EXPECT_GT(redShare(c.DrawArea->canvas().image(), placeOf(vtop)), 0.8);  // the outlines cross it

    const Point2D corner = vtop.bitmapPos;
    editor.dialogs.inputs = {"50"};
    pictures.sizeBitmap();
    EXPECT_EQ(editor.dialogs.inputDefaults.back(), " 100");
    EXPECT_EQ(vtop.bitmapScale, 50);
    EXPECT_EQ(vtop.bitmapSize, (Point2D{50, 30}));
    EXPECT_EQ(vtop.bitmapPos, corner);
    const QImage& shown = c.DrawArea->canvas().image();
    EXPECT_GT(redShare(shown, placeOf(vtop)), 0.8);
    EXPECT_EQ(redShare(shown, {corner.x + 51, corner.y, 49, 60}), 0.0);
    EXPECT_EQ(redShare(shown, {corner.x, corner.y + 31, 50, 29}), 0.0);
    editor.dialogs.inputs = {"50"};
    pictures.sizeBitmap();
    EXPECT_EQ(editor.dialogs.inputDefaults.back(), " 50");

    main.initSideView();
    EXPECT_FALSE(main.state().picture(ViewKind::Side).bitmapLoaded);
    EXPECT_EQ(redShare(c.DrawArea->canvas().image(), placeOf(vtop)), 0.0);
    EXPECT_EQ(itemsOf(c), (Items{false, false, false, true, false}));

    main.initVTopView();
    EXPECT_GT(redShare(c.DrawArea->canvas().image(), placeOf(vtop)), 0.8);  // the outlines cross it
    EXPECT_EQ(itemsOf(c), (Items{true, true, true, true, false}));
    testing::saveOutputPng(c.DrawArea->canvas().image(), "drawing_area_vtop_tracing_picture");

    pictures.clearBitmap();
    EXPECT_FALSE(vtop.bitmapLoaded);
    EXPECT_EQ(redShare(c.DrawArea->canvas().image(), placeOf(vtop)), 0.0);
    EXPECT_EQ(itemsOf(c), (Items{false, false, false, false, false}));
}

// Cancelling the open dialog: the view has no picture, the items that act on
// one are greyed, and Lock Zoom is greyed but keeps its mark (and the zoom
// stays locked); the view is drawn without the picture at once.
TEST(TracingPictures, ACancelledLoadLeavesTheViewWithoutItsPicture) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    const MainControls& c = main.controls();
    editor.dialogs.files = {QString::fromStdString(writePicture(editor.config))};
    main.pictures().loadBitmap();
    main.pictures().lockZoom();
    EXPECT_TRUE(c.LockZoom->isChecked());
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    const QRectF place = placeOf(vtop);
    const QImage withPicture = c.DrawArea->canvas().image();
    ASSERT_GT(redShare(withPicture, place), 0.8);

    const double zoom = main.state().view.zoom;
    main.pictures().loadBitmap();  // cancelled
    EXPECT_FALSE(vtop.bitmapLoaded);
    EXPECT_EQ(itemsOf(c), (Items{false, false, false, false, true}));
    EXPECT_EQ(redShare(c.DrawArea->canvas().image(), place), 0.0);
    EXPECT_EQ(main.state().view.zoom, zoom);
    main.state().view.zoom = 3;
    main.follow(Effects::RedrawView | Effects::Render3D);
    EXPECT_EQ(redShare(c.DrawArea->canvas().image(), place), 0.0);
    EXPECT_EQ(main.state().view.zoom, 3);
}

// A file that is no picture gives one message and no picture.
TEST(TracingPictures, APictureThatCannotBeReadLeavesTheViewWithoutOne) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    const MainControls& c = main.controls();
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);

    editor.dialogs.files = {QString::fromStdString(editor.config.write("scan.jpg", "not a picture"))};
    main.pictures().loadBitmap();
    EXPECT_EQ(editor.dialogs.warnings.size(), 1u);
    EXPECT_FALSE(vtop.bitmapLoaded);
    EXPECT_EQ(itemsOf(c), (Items{false, false, false, false, false}));
}

// Size Bitmap does nothing without a picture in the current view; an answer that is no positive number, or that
// would make the picture immense, keeps the factor.
TEST(TracingPictures, ResizeNeedsAPictureAndAPositiveFactor) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    editor.dialogs.files = {QString::fromStdString(writePicture(editor.config))};
    main.pictures().loadBitmap();
    main.initSideView();
    main.pictures().sizeBitmap();
    EXPECT_TRUE(editor.dialogs.inputDefaults.empty());

    main.initVTopView();
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    for (const char* answer : {"", "abc", "0", "-20", "1e400", "nan", "1000000"}) {
        editor.dialogs.inputs = {answer};
        main.pictures().sizeBitmap();
        EXPECT_EQ(vtop.bitmapScale, 100) << answer;
        EXPECT_EQ(vtop.bitmapSize, (Point2D{100, 60})) << answer;
    }
}

// The factor is read in the user's regional format or with a point, and
// offered back in the regional format; a factor that would make a side too
// large is refused naming that side.
TEST(TracingPictures, ResizeFactorsInTheRegionalFormat) {
    const QSize natural(400, 600);
    const auto factorOf = [&](const char* answer) { return readPictureResize(answer, natural).factor; };
    EXPECT_EQ(factorOf(" 50 "), 50);
    EXPECT_EQ(readPictureResize(" 50 ", natural).size, (Point2D{200, 300}));
    EXPECT_EQ(factorOf("12.5"), 12.5);
    EXPECT_EQ(readPictureResize("12 percent", natural).refusal,
              "The picture was not resized: the factor must be a number above 0, and \"12 percent\" is not.");
    EXPECT_EQ(readPictureResize("16667", natural).refusal,
              "The picture was not resized: at 16667 % it would be taller than 100000 pixels.");
    EXPECT_TRUE(readPictureResize("16666", natural).refusal.isEmpty());
    EXPECT_EQ(resizeFactorText(100), " 100");
    EXPECT_EQ(resizeFactorText(-5), QLocale().toString(-5.0, 'g', QLocale::FloatingPointShortest));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(factorOf("12,5"), 12.5);
    EXPECT_EQ(factorOf("12.5"), 12.5);
    EXPECT_EQ(resizeFactorText(12.5), " 12,5");
    QLocale::setDefault(previous);
}

// The editor driven through its drawing area and the popup a right click
// opens there.
struct PopupEditor : testing::DrawingAreaEditor {
    static constexpr QPoint kAt{60, 70};
    const MainControls& c = main.controls();
    testing::PopupMenu popup{area, *c.Popup};

    // Move, Size and Clear Bitmap as the popup shows them.
    std::vector<bool> pictureItems() { return popup.enabledAt(kAt, {c.MoveBitmap, c.SizeBitmap, c.ClearBitmap}); }
    bool choose(QAction* item) { return popup.choose(kAt, item); }
    void load(const std::string& path) {
        window.dialogs.files = {QString::fromStdString(path)};
        EXPECT_TRUE(choose(c.LoadBitmap));
    }
    const TracingPicture& picture(ViewKind kind) { return main.state().picture(kind); }
};

// A picture loaded or sized, from the popup or by its key (O, I), has the
// view's outlines over it at once, in each view, as a full redraw paints
// them, and the screen shows what the drawing area holds. The key is only
// pressed: its release goes to the dialog the key opens. ctest runs it
// again on scaled screens.
TEST(TracingPicturesOnScreen, APictureLoadedOrSizedHasTheOutlinesOverItAtOnce) {
    PopupEditor e;
    const std::string path = writePicture(e.window.config);
    const auto expectOutlinesOverPicture = [&](const std::string& step) {
        SCOPED_TRACE(step);
        const QImage shown = e.area.canvas().image().convertToFormat(QImage::Format_RGB32);
        // The picture's place in the image's pixels: red but where outlines cross it.
        const double scale = e.area.canvas().scale();
        const QRectF place = placeOf(e.picture(e.main.state().mode));
        const double red =
            redShare(shown, QRectF(place.topLeft() * scale, place.size() * scale) & QRectF(shown.rect()));
        EXPECT_GT(red, 0.9);
        EXPECT_LT(red, 1.0);
        EXPECT_EQ(shown, e.fullRedraw().convertToFormat(QImage::Format_RGB32));
        EXPECT_TRUE(QTest::qWaitFor([&] { return testing::screenOf(e.area) == shown; }, 5000));
        testing::saveOutputPng(testing::screenOf(e.area), testing::nameAtScale("drawing_area_" + step, scale));
    };
    for (const bool byPopup : {true, false}) {
        const ViewKind kind = byPopup ? ViewKind::VTop : ViewKind::Side;
        e.show(kind);
        const std::string view = byPopup ? "vtop" : "side";
        e.window.dialogs.files = {QString::fromStdString(path)};
        if (byPopup) {
            ASSERT_TRUE(e.choose(e.c.LoadBitmap));
        } else {
            QTest::keyPress(&e.area, Qt::Key_O);
        }
        ASSERT_TRUE(e.picture(kind).bitmapLoaded);
        expectOutlinesOverPicture(view + "_picture_loaded");
        for (const char* factor : {"1000", "250"}) {
            e.window.dialogs.inputs = {factor};
            if (byPopup) {
                ASSERT_TRUE(e.choose(e.c.SizeBitmap));
            } else {
                QTest::keyPress(&e.area, Qt::Key_I);
            }
            expectOutlinesOverPicture(view + "_picture_sized_" + factor);
        }
    }
}

// Load Bitmap decodes the picture on a window repainted since the dialog
// closed, so that no picture of the dialog stays on it, and under the wait
// cursor, which stays while the picture is painted (until Lock Zoom is
// offered, the last step) and goes then.
TEST(TracingPicturesOnScreen, APictureIsDecodedUnderTheWaitCursorOnARepaintedWindow) {
    struct Decode {
        bool waitCursor;
        bool screenShowsTheArea;
    };
    std::vector<Decode> decodes;
    testing::keepDrawingAreaOfTheWindow();
    testing::EditorWindow editor;
    DrawingArea* area = nullptr;
    editor.env.readPicture = [&](const QString& file) {
        decodes.push_back({testing::waitCursorShows(),
                           testing::screenOf(*area) == area->canvas().image().convertToFormat(QImage::Format_RGB32)});
        return readPicture(file);
    };
    editor.env.stampPicture = testing::stampedAnHourEarlier;  // read once: its stamp settled
    MainWindow& main = editor.start();
    area = main.controls().DrawArea;
    std::optional<bool> waitCursorWhenShown;
    QObject::connect(main.controls().LockZoom, &QAction::changed, [&] {
        if (main.controls().LockZoom->isEnabled()) waitCursorWhenShown = testing::waitCursorShows();
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // Over the middle of the drawing area, where the outlines are.
    ASSERT_TRUE(testing::closeDialogOver(*area));
    editor.dialogs.files = {QString::fromStdString(writePicture(editor.config))};
    QTest::keyClick(area, Qt::Key_O);

    ASSERT_EQ(decodes.size(), 1u);
    EXPECT_TRUE(decodes[0].waitCursor);
    EXPECT_TRUE(decodes[0].screenShowsTheArea);
    EXPECT_EQ(waitCursorWhenShown, true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.state().picture().bitmapLoaded);
}

// The 3D view is a native window of its own, painted apart from the widgets:
// it too shows the aircraft again before the picture is decoded, rendering
// live (so that clearing the view asked it for a new frame).
TEST(TracingPicturesOnScreen, The3DViewIsRepaintedBeforeAPictureIsDecoded) {
    testing::EditorWindow editor;
    editor.env.makeRenderView = [&editor](Plane& plane, QWidget& box) {
        return createSceneView(plane, box, editor.dialogs);
    };
    SceneView* scene = nullptr;
    std::optional<QImage> sceneAtDecode;
    bool waitCursorAtDecode = false;
    editor.env.readPicture = [&](const QString& file) {
        sceneAtDecode = testing::screenOf(*scene);
        waitCursorAtDecode = testing::waitCursorShows();
        return readPicture(file);
    };
    MainWindow& main = editor.start();
    scene = main.controls().Render->findChild<SceneView*>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.controls().Timer1->isActive(); }, 5000));
    main.controls().button("Render")->setChecked(true);
    const QPoint middle = scene->rect().center();
    const QRgb aircraft = scene->grabFramebuffer().pixel(middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return testing::screenOf(*scene).pixel(middle) == aircraft; }, 5000));

    ASSERT_TRUE(testing::closeDialogOver(*scene));
    editor.dialogs.files = {QString::fromStdString(writePicture(editor.config))};
    QTest::keyClick(main.controls().DrawArea, Qt::Key_O);

    ASSERT_TRUE(sceneAtDecode.has_value());
    testing::saveOutputPng(*sceneAtDecode, "scene_view_when_a_tracing_picture_decodes");
    EXPECT_EQ(sceneAtDecode->pixel(middle), aircraft);
    EXPECT_EQ(testing::closedDialogPixels(*sceneAtDecode), 0);
    EXPECT_TRUE(waitCursorAtDecode);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.state().picture().bitmapLoaded);
}

const std::vector<bool> kItemsOn{true, true, true};
const std::vector<bool> kItemsOff{false, false, false};

// Each view's popup offers Move, Size and Clear Bitmap when that view has a
// picture: a view without one greys them (Size asks nothing), and clearing
// one view's picture leaves the others' clearable.
TEST(TracingPictures, PopupItemsFollowTheCurrentViewsPicture) {
    PopupEditor e;
    EXPECT_EQ(e.pictureItems(), kItemsOff);
    e.load(writePicture(e.window.config, "top.bmp"));
    ASSERT_TRUE(e.picture(ViewKind::VTop).bitmapLoaded);
    EXPECT_EQ(e.pictureItems(), kItemsOn);

    e.show(ViewKind::Front);
    EXPECT_EQ(e.pictureItems(), kItemsOff);
    EXPECT_FALSE(e.choose(e.c.SizeBitmap));
    EXPECT_TRUE(e.window.dialogs.inputDefaults.empty());

    e.show(ViewKind::Side);
    e.load(writePicture(e.window.config, "side.bmp"));
    EXPECT_EQ(e.pictureItems(), kItemsOn);
    EXPECT_TRUE(e.choose(e.c.ClearBitmap));
    EXPECT_FALSE(e.picture(ViewKind::Side).bitmapLoaded);
    EXPECT_EQ(e.pictureItems(), kItemsOff);

    e.show(ViewKind::VTop);
    EXPECT_EQ(e.pictureItems(), kItemsOn);
    e.window.dialogs.inputs = {"50"};
    EXPECT_TRUE(e.choose(e.c.SizeBitmap));
    EXPECT_EQ(e.picture(ViewKind::VTop).bitmapScale, 50);
    const QRectF place = placeOf(e.picture(ViewKind::VTop));
    EXPECT_TRUE(e.choose(e.c.ClearBitmap));
    EXPECT_FALSE(e.picture(ViewKind::VTop).bitmapLoaded);
    EXPECT_EQ(redShare(e.area.canvas().image(), place), 0.0);
    EXPECT_EQ(e.pictureItems(), kItemsOff);
}

// New and Open, run with the Front view current, take Front's picture away
// and show VTop, whose picture stays and can be cleared from the popup.
TEST(TracingPictures, NewOrOpenFromAnotherViewLeavesVTopsPictureClearable) {
    for (const char* command : {"New", "Open"}) {
        SCOPED_TRACE(command);
        PopupEditor e;
        e.load(writePicture(e.window.config, "top.bmp"));
        e.show(ViewKind::Front);
        e.load(writePicture(e.window.config, "front.bmp"));
        ASSERT_TRUE(e.picture(ViewKind::Front).bitmapLoaded);
        Plane project;
        newPlane(project);
        testing::FakeImageConverter converter;
        saveProject(project, e.window.config.path() / "p.flx", converter);
        e.window.dialogs.answers = {true};
        e.window.dialogs.openChoices = {{QString::fromStdString((e.window.config.path() / "p.flx").string()), 1}};

        e.c.button(command)->trigger();
        EXPECT_EQ(e.main.state().mode, ViewKind::VTop);
        EXPECT_FALSE(e.picture(ViewKind::Front).bitmapLoaded);
        ASSERT_TRUE(e.picture(ViewKind::VTop).bitmapLoaded);
        EXPECT_EQ(e.pictureItems(), kItemsOn);
        EXPECT_TRUE(e.choose(e.c.ClearBitmap));
        EXPECT_FALSE(e.picture(ViewKind::VTop).bitmapLoaded);
    }
}

// A picture whose file is deleted is dropped by the next paint of its view,
// whichever paints it (a view set-up, a resize, a right click), and the user
// is told once, naming the file; later paints say nothing more.
TEST(TracingPictures, APictureWhoseFileIsGoneIsDroppedWithOneMessage) {
    const std::vector<std::pair<const char*, std::function<void(PopupEditor&)>>> paints{
        {"view button", [](PopupEditor& e) { e.c.button("VTop")->trigger(); }},
        {"resize key",
         [](PopupEditor& e) {
             e.window.dialogs.inputs = {"50"};
             QTest::keyClick(&e.area, Qt::Key_I);
         }},
        {"right click", [](PopupEditor& e) { EXPECT_EQ(e.pictureItems(), kItemsOff); }},
    };
    for (const auto& [name, paint] : paints) {
        SCOPED_TRACE(name);
        PopupEditor e;
        const std::string path = writePicture(e.window.config);
        e.load(path);
        const TracingPicture& vtop = e.picture(ViewKind::VTop);
        ASSERT_TRUE(vtop.bitmapLoaded);
        const QRectF place = placeOf(vtop);
        std::filesystem::remove(path);

        paint(e);
        EXPECT_FALSE(vtop.bitmapLoaded);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !e.window.dialogs.warnings.empty(); }, 2000));
        e.show(ViewKind::Side);
        e.show(ViewKind::VTop);
        QCoreApplication::processEvents();  // a second warning would be posted by now
        ASSERT_EQ(e.window.dialogs.warnings.size(), 1u);
        EXPECT_EQ(e.window.dialogs.warnings[0].toStdString(),
                  "The picture \"" + path + "\" no longer exists; the view is shown without it.");
        EXPECT_EQ(redShare(e.area.canvas().image(), place), 0.0);
        EXPECT_EQ(e.pictureItems(), kItemsOff);
    }
}

// The middle of wing panel 1's tip chord in VTop, where a press grabs it.
QPoint panel1Tip(const Plane& plane, const ViewState& v) {
    const SymWingSections& w = plane.mainWing.wing(1);
    return testing::screenAt(v, w.shift + w.span, w.pos1 + w.pos2 + w.length2 / 2, true);
}

Point2D movedBy(Point2D place, QPoint by) { return {place.x + by.x(), place.y + by.y()}; }

// Alt held over a picture: a drag that starts on panel 1's outline moves the
// picture alone. The aircraft, the open tab and the saved mark stay as they
// were, and the view shows the moved picture under the outlines as a full
// redraw paints them.
TEST(TracingPictures, AnAltDragMovesThePictureAlone) {
    PopupEditor e;
    e.load(writePicture(e.window.config));
    const TracingPicture& vtop = e.picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);
    e.main.setTab(ParameterTab::Fin);
    const QPoint tip = panel1Tip(e.plane, e.view);
    e.hover(tip);
    ASSERT_TRUE(e.plane.mainWing.wing(1).selected) << "the drag starts on the outline";
    ASSERT_TRUE(e.main.state().savedProject);
    const std::string aircraft = testing::projectText(e.plane);
    const Point2D place = vtop.bitmapPos;

    const QPoint by(30, -20);
    QTest::keyPress(&e.area, Qt::Key_Alt, Qt::AltModifier);
    e.drag(tip, by, Qt::AltModifier);
    QTest::keyRelease(&e.area, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(vtop.bitmapPos, movedBy(place, by));
    EXPECT_EQ(testing::projectText(e.plane), aircraft);
    EXPECT_TRUE(e.main.state().savedProject);
    EXPECT_EQ(e.main.tab(), ParameterTab::Fin);
    const QImage& shown = e.area.canvas().image();
    EXPECT_GT(redShare(shown, placeOf(vtop)), 0.8);
    EXPECT_TRUE(shown == e.fullRedraw());
    testing::saveOutputPng(shown, "drawing_area_vtop_picture_moved_by_alt_drag");

    // Without Alt the same drag moves the panel's tip, and the picture stays.
    e.hover(tip);
    e.drag(tip, by);
    EXPECT_EQ(vtop.bitmapPos, movedBy(place, by));
    EXPECT_NE(testing::projectText(e.plane), aircraft);
    EXPECT_FALSE(e.main.state().savedProject);
}

// In Side with a picture, a handle pressed and released without a move
// leaves the screen as it was when the tab that follows the grab is open
// already: each of the fin's corners (the root trailing one also grabs the
// fuselage's tail), a section line, a section's point, a box's handle. From
// the wing tab the fin's grab opens the fin's tab, and the Side view is then
// fitted as with that tab open, to the fin, the panels and the stabiliser
// too, while the picture keeps its pixels; with Lock Zoom on nothing moves.
TEST(TracingPictures, AHandlePressedInSideMovesNothingButForTheFinsTab) {
    PopupEditor e;
    e.show(ViewKind::Side);
    e.load(writePicture(e.window.config));
    const TracingPicture& side = e.picture(ViewKind::Side);
    ASSERT_TRUE(side.bitmapLoaded);
    const Point2D place = side.bitmapPos;
    const VertWingSection& fin = e.plane.fin;
    const testing::SectionValues second = testing::sectionAt(e.plane.fuselages.current(), 2);
    const struct Handle {
        const char* name;
        ParameterTab tab;
        double along, up;
    } handles[] = {
        {"fin_root_leading", ParameterTab::Fin, fin.pos1, fin.shift},
        {"fin_root_trailing", ParameterTab::Fin, fin.pos1 + fin.length1, fin.shift},
        {"fin_tip_trailing", ParameterTab::Fin, fin.pos1 + fin.pos2 + fin.length2, fin.shift + fin.span},
        {"fin_tip_leading", ParameterTab::Fin, fin.pos1 + fin.pos2, fin.shift + fin.span},
        {"section_line", ParameterTab::Fuselage, second.pos, second.elevation + second.height / 2},
        {"section_top", ParameterTab::Fuselage, second.pos, second.elevation + second.height},
        {"box", ParameterTab::Electronics, 200, e.plane.equipment.box(1).elevation},
    };
    const auto pressAndRelease = [&](const Handle& h) {
        const QPoint at = testing::screenAt(e.view, h.along, h.up, false);
        e.hover(at);
        QTest::mousePress(&e.area, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&e.area, Qt::LeftButton, {}, at);
        EXPECT_EQ(e.main.tab(), h.tab);
        EXPECT_EQ(side.bitmapPos, place);
    };
    for (const Handle& h : handles) {
        SCOPED_TRACE(h.name);
        e.show(ViewKind::Side, h.tab);
        const QImage before = e.area.canvas().image();
        pressAndRelease(h);
        EXPECT_TRUE(e.area.canvas().image() == before);
    }

    const Handle& finCorner = handles[0];
    e.show(ViewKind::Side, ParameterTab::Wing);
    const QImage withWingTab = e.area.canvas().image();
    pressAndRelease(finCorner);
    const QImage afterPress = e.area.canvas().image();
    testing::saveOutputPng(afterPress, "drawing_area_side_picture_after_a_fin_press_from_the_wing_tab");
    EXPECT_FALSE(afterPress == withWingTab);
    e.show(ViewKind::Side, ParameterTab::Fin);
    EXPECT_TRUE(afterPress == e.area.canvas().image());

    ASSERT_TRUE(e.choose(e.c.LockZoom));
    e.show(ViewKind::Side, ParameterTab::Wing);
    const QImage locked = e.area.canvas().image();
    pressAndRelease(finCorner);
    EXPECT_TRUE(e.area.canvas().image() == locked);
}

// Alt is taken from each press as the window system reports it. Held
// through two drags from panel 1's outline, it moves the picture both times,
// though the first drag's mouse-up cleared what its key's press set. Pressed
// on the area and released in another window (Alt+Tab), it is not held at
// the next press: that plain drag moves the panel's tip, not the picture.
TEST(TracingPictures, AltIsTakenFromEachPress) {
    PopupEditor e;
    ASSERT_TRUE(e.window.activate());
    e.load(writePicture(e.window.config));
    const TracingPicture& vtop = e.picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);
    const std::string aircraft = testing::projectText(e.plane);
    const QPoint tip = panel1Tip(e.plane, e.view);
    const Point2D place = vtop.bitmapPos;
    const QPoint by(30, -20);

    QTest::keyPress(&e.area, Qt::Key_Alt, Qt::AltModifier);
    e.drag(tip, by, Qt::AltModifier);
    e.drag(tip, by, Qt::AltModifier);
    EXPECT_EQ(vtop.bitmapPos, movedBy(movedBy(place, by), by));
    EXPECT_EQ(testing::projectText(e.plane), aircraft);
    EXPECT_TRUE(e.main.state().savedProject);
    QTest::keyRelease(&e.area, Qt::Key_Alt, Qt::NoModifier);
    testing::saveOutputPng(e.area.canvas().image(), "drawing_area_vtop_picture_moved_by_two_alt_drags");

    ASSERT_TRUE(QTest::qWaitFor([&] { return e.area.hasFocus(); }, 5000));
    QTest::keyPress(&e.area, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(e.releaseInAnotherWindow(Qt::Key_Alt, "another_window_taking_the_focus_from_the_picture"));
    const Point2D moved = vtop.bitmapPos;
    const double pos2 = e.plane.mainWing.wing(1).pos2;
    e.drag(tip, by);
    EXPECT_EQ(vtop.bitmapPos, moved);
    EXPECT_DOUBLE_EQ(e.plane.mainWing.wing(1).pos2, pos2 + by.y() / e.view.zoom);
    EXPECT_FALSE(e.main.state().savedProject);
}

// Alt held over a part with a picture loaded shows the pointer for moving
// the picture, not the part's size arrow: from the key's press on, at the
// moves that follow, and after a drag while the key is still held. Once it
// is released the part's arrow comes back at the next move. So too when Alt
// was pressed in another window and the area never sees its release.
TEST(TracingPictures, AltHeldOverAPartShowsThePointerForMovingThePicture) {
    PopupEditor e;
    e.load(writePicture(e.window.config));
    ASSERT_TRUE(e.picture(ViewKind::VTop).bitmapLoaded);
    const QPoint tip = panel1Tip(e.plane, e.view);
    const QPoint along(1, 0);
    e.hover(tip);
    ASSERT_TRUE(e.plane.mainWing.wing(1).selected);
    ASSERT_EQ(e.area.mousePointer(), kPointerSizeNS);

    QTest::keyPress(&e.area, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeAll);
    e.hover(tip + along, Qt::AltModifier);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeAll);
    e.drag(tip, {20, 10}, Qt::AltModifier);
    e.hover(tip, Qt::AltModifier);
    ASSERT_TRUE(e.plane.mainWing.wing(1).selected);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeAll);
    testing::saveOutputPng(e.area.canvas().image(), "drawing_area_vtop_alt_held_over_the_wing_tip");

    QTest::keyRelease(&e.area, Qt::Key_Alt, Qt::NoModifier);
    e.hover(tip + along);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeNS);

    e.hover(tip, Qt::AltModifier);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeAll);
    QTest::keyRelease(&e.area, Qt::Key_Alt, Qt::NoModifier);
    e.hover(tip + along);
    EXPECT_EQ(e.area.mousePointer(), kPointerSizeNS);
    EXPECT_FALSE(e.view.altkey);
}

// Move Bitmap chosen with the keyboard (Down to it, Return) works as it does
// chosen with the mouse: the Return's release, which reaches the drawing
// area once the menu has closed, leaves the flag, and the next drag moves
// the picture.
TEST(TracingPictures, MoveBitmapChosenWithTheKeyboardMovesThePicture) {
    PopupEditor e;
    e.load(writePicture(e.window.config));
    const TracingPicture& vtop = e.picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);
    const Point2D place = vtop.bitmapPos;

    ASSERT_TRUE(e.popup.chooseByKeys(PopupEditor::kAt, e.c.MoveBitmap));
    ASSERT_EQ(e.main.focusWidget(), &e.area) << "the Return's release went to the drawing area";
    EXPECT_TRUE(e.view.altkey);
    const QPoint by(-25, 15);
    e.drag(PopupEditor::kAt, by);
    EXPECT_EQ(vtop.bitmapPos, movedBy(place, by));
    EXPECT_FALSE(e.view.altkey);  // the mouse-up ends it
    testing::saveOutputPng(e.area.canvas().image(), "drawing_area_vtop_picture_moved_by_keyboard_choice");
}

// A factor that sizes no picture is refused with its reason, and the box
// comes back with the text typed, to be mended; cancelled, it keeps the
// factor. On a 600 x 400 picture: factors that would make it wider than
// 100000 pixels, factors of 0 or below, and a text that is no number.
TEST(TracingPictures, ARefusedFactorIsToldAndOfferedAgain) {
    PopupEditor e;
    e.load(writePicture(e.window.config, "scan.bmp", QSize(600, 400)));
    const TracingPicture& vtop = e.picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);
    testing::ScriptedDialogs& d = e.window.dialogs;
    const QString notPositive =
        QStringLiteral("The picture was not resized: the factor must be a number above 0, and \"%1\" is not.");
    const QString tooWide =
        QStringLiteral("The picture was not resized: at %1 % it would be wider than 100000 pixels.");
    const struct {
        QString answer;
        QString refusal;
    } cases[] = {
        {"20000", tooWide.arg("20000")},
        {"1e400", tooWide.arg("1e400")},
        {" 0 ", notPositive.arg("0")},
        {"-20", notPositive.arg("-20")},
        {"abc", notPositive.arg("abc")},
        {"nan", notPositive.arg("nan")},
        {"1e-400",
         "The picture was not resized: the factor is nearer to 0 than 5e-324, the smallest number above 0 "
         "the program holds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        d.inputDefaults.clear();
        d.warnings.clear();
        d.inputs = {c.answer};  // then the box again, cancelled
        QTest::keyClick(&e.area, Qt::Key_I);
        EXPECT_EQ(d.warnings, std::vector<QString>{c.refusal});
        EXPECT_EQ(d.inputDefaults, (std::vector<QString>{" 100", c.answer}));
        EXPECT_EQ(vtop.bitmapScale, 100);
        EXPECT_EQ(vtop.bitmapSize, (Point2D{600, 400}));
    }
    testing::saveOutputPng(e.area.canvas().image(), "drawing_area_vtop_picture_kept_after_refused_factors");

    d.inputs = {"20000", "250"};
    QTest::keyClick(&e.area, Qt::Key_I);
    EXPECT_EQ(vtop.bitmapScale, 250);
    EXPECT_EQ(vtop.bitmapSize, (Point2D{1500, 1000}));
    testing::saveOutputPng(e.area.canvas().image(), "drawing_area_vtop_picture_resized_after_a_refusal");
    QTest::keyClick(&e.area, Qt::Key_I);  // cancelled
    EXPECT_EQ(d.inputDefaults.back(), " 250");
}

// Move Bitmap lets the next drag move the picture.
TEST(TracingPictures, MoveBitmapSetsAlt) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    main.pictures().moveBitmap();
    EXPECT_TRUE(main.state().view.altkey);
}

}  // namespace
}  // namespace ferlo
