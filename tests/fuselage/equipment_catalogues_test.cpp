// The catalogues of servos, receivers and accumulators and the models they
// copy into the current box.

#include "fuselage/equipment_catalogues.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuselage/equipment.h"

namespace ferlo {
namespace {

// Each catalogue's list of names starts with Custom at item 0, so a count includes it: 19 servos,
// 12 receivers and 3 accumulators.
TEST(EquipmentCatalogues, EachCatalogueHoldsItsModelsInOrderStartingWithCustom) {
    const Equipment list;
    struct Case {
        const EquipmentCatalogue& catalogue;
        int count;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {list.servoModels, 19, "HS60", "JumboMc"},
        {list.receiverModels, 12, "Supreme", "C18"},
        {list.accuModels, 3, "7Elts-1000SRC", "7Elts-2000SRC"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = c.catalogue.names();
        ASSERT_EQ(static_cast<int>(names.size()), c.count);
        EXPECT_EQ(c.catalogue.count(), c.count);
        EXPECT_EQ(names.front(), "Custom");
        EXPECT_EQ(names[1], c.second);
        EXPECT_EQ(names.back(), c.last);
    }
    EXPECT_EQ(list.catalogueOf(BoxKind::Servo), &list.servoModels);
    EXPECT_EQ(list.catalogueOf(BoxKind::Receiver), &list.receiverModels);
    EXPECT_EQ(list.catalogueOf(BoxKind::Accumulator), &list.accuModels);
    // A kind without a catalogue gets a null pointer rather than a throw.
    EXPECT_EQ(list.catalogueOf(static_cast<BoxKind>(3)), nullptr);
}

// A model chosen for the current box: its sizes and weight, nothing else.
TEST(EquipmentCatalogues, ApplyingAModelCopiesItsSizeAndWeight) {
    struct Case {
        const char* what;
        LengthUnit unit;
        BoxKind kind;
        int item;
        double length, width, height, weight;
    };
    // In inches the sizes are millimetres divided by 25.4, for example 26 / 25.4 = 1.0236…. The
    // weight is not converted.
    const Case cases[] = {
        {"HS60", LengthUnit::Millimeters, BoxKind::Servo, 1, 26, 13, 24, 14},
        {"HS60 in inches", LengthUnit::Inches, BoxKind::Servo, 1, 1.0236220472440944, 0.5118110236220472,
         0.9448818897637796, 14},
        {"JumboMc", LengthUnit::Millimeters, BoxKind::Servo, 18, 60, 30, 60, 162},
        {"Supreme", LengthUnit::Millimeters, BoxKind::Receiver, 1, 55.43, 33.74, 19.28, 0},
        {"Custom accumulator", LengthUnit::Millimeters, BoxKind::Accumulator, 0, 100, 20, 20, 100},
        {"7Elts-2000SRC", LengthUnit::Millimeters, BoxKind::Accumulator, 2, 152, 46, 23, 420},
    };
    for (const Case& c : cases) {
        Equipment list(c.unit);
        // addBox makes the new box current, so applyModel must work on box 2 while box 1 keeps its
        // default length.
        list.addBox(c.unit);  // the current box is box 2
        ElectroBox& b = list.current();
        b.box = c.kind;
        b.orientation = 1;
        b.pos = 123;
        // The item indexes the catalogue chosen by the current box's kind.
        ASSERT_TRUE(list.applyModel(c.item, c.unit)) << c.what;
        EXPECT_EQ(b.length, c.length) << c.what;
        EXPECT_EQ(b.width, c.width) << c.what;
        EXPECT_EQ(b.height, c.height) << c.what;
        EXPECT_EQ(b.weight, c.weight) << c.what;
        EXPECT_EQ(b.orientation, 1) << c.what;  // a turned box stays turned
        EXPECT_EQ(b.pos, 123) << c.what;
        EXPECT_EQ(b.box, c.kind) << c.what;
        // The box that was not current keeps the default length of 30 mm, in the list's unit.
        EXPECT_EQ(list.box(1).length, c.unit == LengthUnit::Inches ? toInches(30) : 30) << c.what;
    }
}

TEST(EquipmentCatalogues, AModelThatIsNotThereChangesNothing) {
    struct Case {
        BoxKind kind;
        int item;
    };
    // Unknown kinds, a negative item, and an item equal to each catalogue's count, one past its
    // last entry.
    const Case cases[] = {{static_cast<BoxKind>(3), 0}, {static_cast<BoxKind>(-1), 1}, {BoxKind::Servo, -1},
                          {BoxKind::Servo, 19},         {BoxKind::Receiver, 12},       {BoxKind::Accumulator, 3}};
    for (const Case& c : cases) {
        Equipment list;
        list.current().box = c.kind;
        // A refused model returns false before any field changes, so the default 30, 15, 25 and
        // weight 0 stay.
        EXPECT_FALSE(list.applyModel(c.item, LengthUnit::Millimeters)) << static_cast<int>(c.kind) << " " << c.item;
        EXPECT_EQ(list.current().length, 30);
        EXPECT_EQ(list.current().width, 15);
        EXPECT_EQ(list.current().height, 25);
        EXPECT_EQ(list.current().weight, 0);
    }
}

// A catalogue gives its sizes in the unit asked for, whatever unit its list
// was made in: the unit of the model may have changed since.
TEST(EquipmentCatalogues, SizesComeInTheUnitAskedFor) {
    const Equipment list(LengthUnit::Millimeters);
    // model(item, unit) converts on request, so the result does not depend on the unit the
    // Equipment was built with.
    const std::optional<EquipmentModel> inches = list.servoModels.model(1, LengthUnit::Inches);
    ASSERT_TRUE(inches);
    EXPECT_EQ(inches->name, "HS60");
    EXPECT_EQ(inches->length, toInches(26));
    EXPECT_EQ(inches->weight, 14);
    EXPECT_EQ(list.servoModels.model(1, LengthUnit::Millimeters)->length, 26);
    EXPECT_EQ(Equipment(LengthUnit::Inches).receiverModels.model(1, LengthUnit::Millimeters)->length, 55.43);
    // Item 3 is one past the last accumulator, so no model comes back.
    EXPECT_FALSE(list.accuModels.model(3, LengthUnit::Millimeters));
}

}  // namespace
}  // namespace ferlo
