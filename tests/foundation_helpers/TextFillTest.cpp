/*
 * Checks how TextFill puts values into the "%s" slots of a text. fill() and replaceFirst() serve
 * the first slot and differ when there is none: fill() appends the value, replaceFirst() drops it.
 * fillAll() takes a list in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/TextFill.h"

namespace {

TEST(TextFillTest, FillPutsTheValueInTheFirstSlotOrAtTheEnd) {
    EXPECT_EQ(TextFill::fill("ID:%s", "QX12"), "ID:QX12");
    EXPECT_EQ(TextFill::fill("%s of %s friends", "3"), "3 of %s friends");
    EXPECT_EQ(TextFill::fill("Lv.", "7"), "Lv.7");
    EXPECT_EQ(TextFill::fill("", "7"), "7");
    // A value is never read as a format.
    EXPECT_EQ(TextFill::fill("Hi %s!", "%s%d"), "Hi %s%d!");
}

TEST(TextFillTest, ReplaceFirstLeavesATextWithoutASlotAlone) {
    EXPECT_EQ(TextFill::replaceFirst("%s chips", "1.2K"), "1.2K chips");
    EXPECT_EQ(TextFill::replaceFirst("Buy now", "1.2K"), "Buy now");
    EXPECT_EQ(TextFill::replaceFirst("%s+%s", "a"), "a+%s");
}

TEST(TextFillTest, FillAllTakesTheValuesInOrderAndNeverRefillsAValue) {
    EXPECT_EQ(TextFill::fillAll("%s won %s with %s", {"Cleo", "$5K", "3"}), "Cleo won $5K with 3");
    // Searching from the start again would put "b" into the inserted "%s" and give "b and %s".
    EXPECT_EQ(TextFill::fillAll("%s and %s", {"%s", "b"}), "%s and b");
    // Spare values are dropped, and in the next case a spare slot stays visible.
    EXPECT_EQ(TextFill::fillAll("%s only", {"a", "b"}), "a only");
    EXPECT_EQ(TextFill::fillAll("%s and %s", {"a"}), "a and %s");
    EXPECT_EQ(TextFill::fillAll("none", {}), "none");
}

} // namespace
