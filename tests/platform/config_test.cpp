// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include "platform/config.h"

namespace {

using platform::ConfigDocument;
using Lookup = ConfigDocument::Lookup;

// Each get writes its output only when it returns Found. The last check relies on this: number
// still holds 7 after the two Missing lookups.
TEST(Config, TypedGetsSayWhatTheyFound)
{
    ConfigDocument document;
    std::string error;
    // The key top comes before any table header, so it is read back below with an empty table
    // name.
    ASSERT_TRUE(document.parse("top = 7\n[a]\nflag = true\nnumber = 3\nword = \"x\"\nreal = 1.5\n", error)) << error;
    bool flag = false;
    long long number = 0;
    std::string word;
    EXPECT_EQ(document.getBool("a", "flag", flag), Lookup::Found);
    EXPECT_TRUE(flag);
    EXPECT_EQ(document.getInt("a", "number", number), Lookup::Found);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(document.getInt("", "top", number), Lookup::Found);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(document.getText("a", "word", word), Lookup::Found);
    EXPECT_EQ(word, "x");

    // A value of another kind gives WrongType. 1.5 is not read as an integer, and the text "x" is
    // not read as a bool.
    EXPECT_EQ(document.getInt("a", "real", number), Lookup::WrongType);
    EXPECT_EQ(document.getBool("a", "word", flag), Lookup::WrongType);
    EXPECT_EQ(document.getInt("top", "x", number), Lookup::WrongType); // a value, not a table
    EXPECT_EQ(document.getInt("a", "absent", number), Lookup::Missing);
    // A table that does not exist gives Missing, the same as an absent key in a table that does.
    EXPECT_EQ(document.getInt("b", "absent", number), Lookup::Missing);
    EXPECT_EQ(number, 7); // left alone when not found
}

TEST(Config, TextKeepsEverythingAndSetsReplaceWhatHeldTheirName)
{
    ConfigDocument document;
    std::string error;
    ASSERT_TRUE(document.parse("kept = [1, 2]\nplain = 1\n[t]\nold = \"v\"\n", error)) << error;
    document.setInt("t", "old", 5);
    // plain held the number 1. Setting a key under that name turns it into a table, and setBool
    // creates the table new from nothing.
    document.setText("plain", "key", "now a table");
    document.setBool("new", "on", true);

    ConfigDocument again;
    ASSERT_TRUE(again.parse(document.text(), error)) << error;
    long long number = 0;
    std::string text;
    bool flag = false;
    EXPECT_EQ(again.getInt("t", "old", number), Lookup::Found);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(again.getText("plain", "key", text), Lookup::Found);
    EXPECT_EQ(again.getBool("new", "on", flag), Lookup::Found);
    // The array kept survives both writes even though no typed get reads it, and it is written
    // spaced as [ 1, 2 ].
    EXPECT_NE(again.text().find("kept = [ 1, 2 ]"), std::string::npos) << again.text();
    EXPECT_EQ(again.text(), document.text());
}

TEST(Config, ASyntaxErrorGivesItsLineAndAnEmptyDocument)
{
    ConfigDocument document;
    std::string error;
    ASSERT_TRUE(document.parse("a = 1\n", error));
    // A failed parse leaves the document empty, even though the parse before it had succeeded.
    EXPECT_FALSE(document.parse("a = 1\nb = = 2\n", error));
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the line prefix.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_TRUE(document.empty());
    EXPECT_FALSE(document.parse("a = 1\na = 2\n", error)); // a key twice
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

} // namespace
