/*
 * Checks PropertyBag: typed reads that fall back to their defaults when a name is missing or holds
 * a value of another kind, and writes that store nothing when the value equals its default.
 */
#include "controls/core/PropertyBag.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

// Reading as int rounds a stored real (2.6 gives 3) and turns a stored true into -1. A colour with
// the high bit set, such as 0x8000000F, comes back unchanged as unsigned.
TEST(PropertyBagTest, ReadsWithDefaults) {
  const PropertyBag bag = {{"Style", 1},    {"Shadow", true}, {"ColorA", 0xFEEAD9},
                           {"Text", "Hei"}, {"Big", 2.6},     {"System", 0x8000000F}};
  EXPECT_EQ(bag.readInt("Style", 0), 1);
  EXPECT_EQ(bag.readInt("Missing", 7), 7);
  EXPECT_TRUE(bag.readBool("Shadow", false));
  EXPECT_EQ(bag.readColour("ColorA", 0), 0xFEEAD9u);
  EXPECT_EQ(bag.readColour("System", 0), 0x8000000Fu);
  EXPECT_EQ(bag.readString("Text", ""), "Hei");
  EXPECT_EQ(bag.readInt("Big", 0), 3);
  EXPECT_EQ(bag.readInt("Shadow", 0), -1);  // a stored truth value
  // A value of another kind gives the default.
  EXPECT_EQ(bag.readString("Style", "x"), "x");
  EXPECT_EQ(bag.readFont("Text", Font{}), Font{});
}

// Each write compares the value with its default, so the first four writes leave the bag empty.
TEST(PropertyBagTest, DefaultsAreNotWritten) {
  PropertyBag bag;
  bag.write("Style", 0, 0);
  bag.write("Shadow", false, false);
  bag.writeColour("ColorA", 0xFFFFFF, 0xFFFFFF);
  bag.write("Text", std::string(), std::string());
  EXPECT_TRUE(bag.values().empty());
  bag.write("Style", 1, 0);
  bag.write("Text", "Hei", "");
  Font bold;
  bold.bold = true;
  bag.write("Font", bold, Font{});
  EXPECT_EQ(bag.values().size(), 3u);
  // Writing the default again removes the value.
  bag.write("Style", 0, 0);
  EXPECT_FALSE(bag.has("Style"));
  EXPECT_TRUE(bag.readFont("Font", Font{}).bold);
}

}  // namespace
}  // namespace vindel::skin
