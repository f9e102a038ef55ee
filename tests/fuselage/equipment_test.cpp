// The equipment list: its slots, the current box, the fan-outs and the
// mouse-down priority of the current box.

#include "fuselage/equipment.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/dxf_capture.h"
#include "support/list_values.h"
#include "support/view_testing.h"

namespace ferlo {
namespace {

using testing::positionsOf;

// A list of `n` boxes at x 100, 200, 300, ... (box i at 100 i).
Equipment listOf(int n) {
    Equipment list;
    list.resizeEquipment(n, LengthUnit::Millimeters);
    // Distinct positions let positionsOf show which slots survived each change.
    for (int i = 1; i <= n; ++i) list.box(i).pos = 100.0 * i;
    return list;
}

TEST(Equipment, NewProjectListInEachUnit) {
    Equipment list = listOf(3);
    list.currentBox = 3;
    // initEquipment resets to a single default box and makes it current, whatever the list held.
    list.initEquipment(LengthUnit::Millimeters);
    EXPECT_EQ(list.nbBoxes, 1);
    EXPECT_EQ(list.currentBox, 1);
    EXPECT_EQ(list.box(1).length, 30);
    EXPECT_EQ(list.box(1).pos, 200);
    EXPECT_EQ(list.servoModels.count(), 19);
    EXPECT_EQ(list.receiverModels.count(), 12);
    EXPECT_EQ(list.accuModels.count(), 3);
    // Slot 2 is gone after the reset, so asking for it throws.
    EXPECT_THROW(list.box(2), std::out_of_range);

    list.initEquipment(LengthUnit::Inches);
    // The default sizes are converted: 30 / 25.4 = 1.1811… and pos 200 / 25.4 = 7.874….
    EXPECT_EQ(list.box(1).length, 1.1811023622047245);
    EXPECT_EQ(list.box(1).pos, 7.874015748031496);
}

TEST(Equipment, BoxAccessorsStayInsideTheList) {
    Equipment list = listOf(2);
    // Valid indexes run from 1 to nbBoxes. 0, negatives, one past the end and the int16 maximum
    // all throw.
    for (int i : {0, -1, 3, 32767}) EXPECT_THROW(list.box(i), std::out_of_range) << i;
    list.nbBoxes = 5;  // a count beyond the slots is not read past
    EXPECT_THROW(list.box(3), std::out_of_range);
    list.currentBox = 0;
    // current() checks currentBox with the same bounds.
    EXPECT_THROW(list.current(), std::out_of_range);
}

TEST(Equipment, GrowingKeepsTheBoxesAndAddsDefaultOnesInTheUnit) {
    Equipment list = listOf(2);
    list.box(2).box = BoxKind::Receiver;
    // Growing keeps boxes 1 and 2 as they were. The new slot gets a default box at 200 mm, and the
    // current box does not change.
    list.resizeEquipment(3, LengthUnit::Millimeters);
    EXPECT_EQ(positionsOf(list), (std::vector<double>{100, 200, 200}));
    EXPECT_EQ(list.box(2).box, BoxKind::Receiver);
    EXPECT_EQ(list.box(3).box, BoxKind::Servo);
    EXPECT_EQ(list.currentBox, 1);

    // The Plus button: a new last box, made current.
    ASSERT_TRUE(list.addBox(LengthUnit::Inches));
    EXPECT_EQ(list.nbBoxes, 4);
    EXPECT_EQ(list.currentBox, 4);
    EXPECT_EQ(list.box(4).pos, 7.874015748031496);

    // The count raised by the caller before the call, as the panel's button
    // does it, gives the same.
    ++list.nbBoxes;
    list.resizeEquipment(list.nbBoxes, LengthUnit::Millimeters);
    // Box 4 keeps its inch position. The new fifth box is a millimetre default at 200.
    EXPECT_EQ(positionsOf(list), (std::vector<double>{100, 200, 200, 7.874015748031496, 200}));
}

TEST(Equipment, TheMinusButtonRemovesTheLastBoxOnly) {
    Equipment list = listOf(3);
    list.box(1).weight = 14;
    list.box(2).orientation = 1;
    const ElectroBox first = list.box(1);
    ASSERT_TRUE(list.removeLastBox());
    EXPECT_EQ(list.nbBoxes, 2);
    // After removal the current box becomes the new last box.
    EXPECT_EQ(list.currentBox, 2);
    EXPECT_EQ(positionsOf(list), (std::vector<double>{100, 200}));
    EXPECT_EQ(list.box(1).weight, first.weight);
    EXPECT_EQ(list.box(2).orientation, 1);
    EXPECT_THROW(list.box(3), std::out_of_range);

    ASSERT_TRUE(list.removeLastBox());
    EXPECT_FALSE(list.removeLastBox());  // never the only box
    EXPECT_EQ(list.nbBoxes, 1);
    EXPECT_EQ(list.currentBox, 1);

    // A box added after a removal is a new one.
    list.addBox(LengthUnit::Millimeters);
    // Box 2 had orientation 1 before it was removed. The new box 2 has the default orientation 0.
    EXPECT_EQ(list.box(2).orientation, 0);
}

TEST(Equipment, ACountOutsideTheLimitsIsRefusedAndTheCurrentBoxStaysInTheList) {
    Equipment list = listOf(3);
    list.currentBox = 3;
    // kBoxCount.most is the upper limit. Zero, negatives, one above it and 40000 all throw without
    // changing a box.
    for (int n : {0, -1, Equipment::kBoxCount.most + 1, 40000}) {
        EXPECT_THROW(list.resizeEquipment(n, LengthUnit::Millimeters), std::out_of_range) << n;
        EXPECT_EQ(positionsOf(list), (std::vector<double>{100, 200, 300})) << n;
    }
    list.resizeEquipment(1, LengthUnit::Millimeters);
    // Shrinking to one box pulls current box 3 back into the list.
    EXPECT_EQ(list.currentBox, 1);

    list.resizeEquipment(Equipment::kBoxCount.most, LengthUnit::Millimeters);
    // A full list refuses another box, and the count stays at the limit.
    EXPECT_FALSE(list.addBox(LengthUnit::Millimeters));
    EXPECT_EQ(list.nbBoxes, Equipment::kBoxCount.most);
}

TEST(Equipment, ConversionsOfTheWholeListAreAllOrNothing) {
    Equipment list = listOf(3);
    // rescaleEquipment multiplies the lengths: positions 100, 200 and 300 become 200, 400 and 600.
    list.rescaleEquipment(2);
    EXPECT_EQ(positionsOf(list), (std::vector<double>{200, 400, 600}));
    list.switchEquipmentToInches();
    EXPECT_DOUBLE_EQ(list.box(3).pos, 600 / 25.4);
    list.switchEquipmentToMillimeters();
    EXPECT_DOUBLE_EQ(list.box(3).pos, 600);

    list.box(3).shift = 1e307;
    const std::vector<double> before = positionsOf(list);
    // 1e307 · 100 overflows a double. The throw must come before any box changes, including boxes
    // 1 and 2, which come before box 3.
    EXPECT_THROW(list.rescaleEquipment(100), std::overflow_error);
    EXPECT_EQ(positionsOf(list), before);
    EXPECT_EQ(list.box(3).shift, 1e307);
}

TEST(Equipment, CreateBuildsTheBlockOfEveryBox) {
    Equipment list = listOf(2);
    list.box(2).orientation = 1;
    list.createEquipment();
    // The corner is (pos, shift − width / 2, elevation) = (100, 5 − 7.5, 50).
    EXPECT_EQ(list.box(1).cornerGet(), (Point3D{100, -2.5, 50}));
    // The size is (length, width, height) with width and height swapped for the turned box: 30,
    // 25, 15.
    EXPECT_EQ(list.box(2).sizeGet(), (Point3D{30, 25, 15}));
}

// Two boxes whose handles lie on the same line in the Side view at zoom 1
// with the origin at (0, 300): box 1 from x 100 to 130, box 2 from 110 to
// 140, both at y 250.
struct OverlappingBoxes {
    // Box 1 stays at 100; the constructor moves box 2 to 110.
    Equipment list = listOf(2);
    testing::RecordedView screen{1, 0, 300};

    OverlappingBoxes() {
        list.box(2).pos = 110;
        // Drawn once so both boxes have rectangles for the hit tests.
        drawSide();
    }
    // The boxes drawn and moved as the Side view does it: box by box, in order.
    void drawSide() {
        for (int i = 1; i <= list.nbBoxes; ++i) list.box(i).drawSide(screen.context());
    }
    void selectsSide(double x, double y) {
        for (int i = 1; i <= list.nbBoxes; ++i) list.box(i).selectsSide(screen.context(), x, y);
    }
    void press(std::int16_t x, std::int16_t y) {
        screen.pressAt(x, y);
        // Writes a hit code into each box's paint, giving precedence to the current box when its
        // handle is hit.
        list.testPositionSideEquipment(x, y);
        // Takes start values for the boxes whose paint marks them as grabbed.
        list.initMouseValSideEquipment(screen.view);
    }
    std::vector<std::int32_t> paints() const { return {list.box(1).paint, list.box(2).paint}; }
};

TEST(Equipment, TheCurrentBoxIsGrabbedAloneWhenItIsHit) {
    for (std::int16_t current : {1, 2}) {
        OverlappingBoxes boxes;
        boxes.list.currentBox = current;
        // (120, 250) lies on both handles, but only the current box gets paint 0.
        boxes.press(120, 250);
        std::vector<std::int32_t> expected{1, 1};
        expected[static_cast<std::size_t>(current - 1)] = 0;
        EXPECT_EQ(boxes.paints(), expected) << current;
        // 10 pixels aft at zoom 1 moves the grabbed box 10 units: 100 to 110 or 110 to 120. The
        // other box stays.
        boxes.selectsSide(130, 250);
        EXPECT_EQ(boxes.list.box(current).pos, current == 1 ? 110 : 120);
        EXPECT_EQ(boxes.list.box(3 - current).pos, current == 1 ? 110 : 100);
    }
}

TEST(Equipment, WhenTheCurrentBoxIsMissedEveryHitBoxMovesWithTheDrag) {
    OverlappingBoxes boxes;
    boxes.list.addBox(LengthUnit::Millimeters);  // box 3, current, at x 200 to 230
    boxes.drawSide();
    // y 251 is 1 pixel below both handles. Box 3 spans 200 to 230 and is missed.
    boxes.press(120, 251);
    EXPECT_EQ(boxes.paints(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(boxes.list.box(3).paint, 1);
    EXPECT_TRUE(boxes.list.equipmentGrabbed());
    boxes.selectsSide(100, 251);
    // The drag of −20 pixels moves both hit boxes by 20 units, 100 to 80 and 110 to 90. Box 3
    // stays at 200.
    EXPECT_EQ(positionsOf(boxes.list), (std::vector<double>{80, 90, 200}));
    EXPECT_TRUE(boxes.list.equipmentSelected(true));

    // After resetEquipmentPaint every box is idle again, with paint 1.
    boxes.list.resetEquipmentPaint();
    EXPECT_FALSE(boxes.list.equipmentGrabbed());
    EXPECT_EQ(boxes.paints(), (std::vector<std::int32_t>{1, 1}));
}

TEST(Equipment, HighlightQueries) {
    OverlappingBoxes boxes;
    EXPECT_FALSE(boxes.list.equipmentSelected(true));
    // Box 1 ends at 130, and x must lie strictly inside, so only box 2 is hovered.
    boxes.selectsSide(135, 250);  // box 2's handle only
    EXPECT_FALSE(boxes.list.box(1).selected);
    EXPECT_TRUE(boxes.list.box(2).selected);
    EXPECT_TRUE(boxes.list.equipmentSelected(true));
    // Redrawing the list in black keeps the flags.
    boxes.drawSide();
    EXPECT_TRUE(boxes.list.equipmentSelected(true));

    // Called with false, the query answered false here and cleared box 2's flag, so the next query
    // with true finds none.
    EXPECT_FALSE(boxes.list.equipmentSelected(false));
    EXPECT_FALSE(boxes.list.box(2).selected);
    EXPECT_FALSE(boxes.list.equipmentSelected(true));
}

TEST(Equipment, TheHTopViewHasItsOwnPriorityHitTestAndStartValues) {
    Equipment list = listOf(2);
    list.box(2).pos = 110;
    // Handle y is 300 − (shift − width / 2) = 300 − 12.5. Box 1's handle is at 300 − (5 − 7.5) =
    // 302.5, which is 14.5 pixels from the press at 288.
    list.box(2).shift = 20;  // its handle at y 300 - 12.5 = 287.5
    testing::RecordedView screen(1, 0, 300);
    screen.view.shiftkey = true;
    for (int i = 1; i <= 2; ++i) list.box(i).drawHTop(screen.context());
    // Box 1, the current box, is missed, so every hit box is grabbed, here box 2 alone.
    screen.pressAt(120, 288);
    list.testPositionHTopEquipment(120, 288);
    list.initMouseValHTopEquipment(screen.view);
    EXPECT_EQ(list.box(1).paint, 1);
    EXPECT_EQ(list.box(2).paint, 0);
    // With shift held, moving 10 pixels up raises box 2's lateral shift by 10 (20 to 30). Idle box
    // 1 stays at 5.
    for (int i = 1; i <= 2; ++i) list.box(i).selectsHTop(screen.context(), 120, 278);
    EXPECT_EQ(list.box(2).shift, 30);
    EXPECT_EQ(list.box(1).shift, 5);
}

TEST(Equipment, DxfLayersCarryTheListNumbers) {
    Equipment list = listOf(3);
    list.box(2).box = BoxKind::Receiver;
    list.box(3).box = BoxKind::Accumulator;
    // Runs both views' list-wide writers through the same check.
    for (auto saveDXF : {&Equipment::saveDXF_sideEquipment, &Equipment::saveDXF_htopEquipment}) {
        testing::DxfCapture dxf;
        (list.*saveDXF)(dxf.file);
        std::vector<std::string> layers;
        for (const auto& line : testing::readDxfLines(dxf.text())) layers.push_back(line.layer);
        // Each box writes four lines on its own layer, in list order, named by kind and the box's
        // number in the list.
        EXPECT_EQ(layers, (std::vector<std::string>{"Servo_1", "Servo_1", "Servo_1", "Servo_1", "Receiver_2",
                                                    "Receiver_2", "Receiver_2", "Receiver_2", "Accumulator_3",
                                                    "Accumulator_3", "Accumulator_3", "Accumulator_3"}));
    }
}

}  // namespace
}  // namespace ferlo
