/*
 * Checks LiesTaste, which turns a Qt-style key name with optional Shift, Ctrl and Alt prefixes
 * into a TTaste holding the key name and those three flags in that order. Lower-case letters come
 * back in upper case, and some names are mapped, such as Delete to Del and Enter to Return.
 * LiesTasten splits a space-separated sequence and hands back the first name it cannot read.
 */
#include <gtest/gtest.h>

#include "app/fenster/Taste.h"

namespace {
TEST(Taste, ReadsQtKeyNamesWithTheirModifiers) {
    struct TFall {
        const char* text;
        TTaste taste;
    };
    // Ctrl++ shows that a plus after the separator is read as the key itself.
    const TFall faelle[] = {
        {"C", {"C", false, false, false}},
        {"c", {"C", false, false, false}},
        {"Shift+C", {"C", true, false, false}},
        {"Ctrl+Z", {"Z", false, true, false}},
        {"Ctrl++", {"+", false, true, false}},
        {"-", {"-", false, false, false}},
        {"Shift+.", {".", true, false, false}},
        {"#", {"#", false, false, false}},
        {"F4", {"F4", false, false, false}},
        {"Ctrl+Shift+Left", {"Left", true, true, false}},
        {"Delete", {"Del", false, false, false}},
        {"Alt+8", {"8", false, false, true}},
        {"Space", {"Space", false, false, false}},
        {"Backspace", {"Backspace", false, false, false}},
        {"Shift+<", {"<", true, false, false}},
        {";", {";", false, false, false}},
        {"Ctrl+Enter", {"Return", false, true, false}},
        {"Shift+Del", {"Del", true, false, false}},
        {"F3", {"F3", false, false, false}},
        {"PgUp", {"PgUp", false, false, false}},
    };
    for (const TFall& f : faelle) {
        const auto taste = LiesTaste(f.text);
        ASSERT_TRUE(taste) << f.text;
        EXPECT_EQ(*taste, f.taste) << f.text;
    }
}

TEST(Taste, RefusesNamesItDoesNotKnow) {
    // Refused inputs include a bare modifier, an unknown name after a modifier, a modifier pair
    // with no key, and function keys outside the known range.
    for (const char* text : {"", "Foo", "F13", "F0", "Shift+", "Ctrl+Foo", "ä", "Shift+Ctrl"})
        EXPECT_FALSE(LiesTaste(text)) << text;
    std::string unbekannt;
    // When reading fails, the unknown token is handed back through the out-parameter.
    EXPECT_FALSE(LiesTasten("C D Blah E", unbekannt));
    EXPECT_EQ(unbekannt, "Blah");
    // Leading, trailing and repeated spaces are skipped, so three keys result.
    const auto tasten = LiesTasten("  8 C   Shift+D ", unbekannt);
    ASSERT_TRUE(tasten);
    EXPECT_EQ(tasten->size(), 3u);
}
} // namespace
