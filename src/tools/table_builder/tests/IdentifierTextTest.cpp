/*
 * Pins down which texts count as a list of player identifiers: decimal numbers parted by single
 * blanks, with one trailing blank allowed, each inside the range passed in.
 */
#include "tools/table_builder/IdentifierText.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(IdentifierTextTest, ReadsIdentifiersWithOrWithoutTheTrailingBlank)
{
    const std::vector<PlayerId> ids {101, 202, 303};
    EXPECT_EQ(ParseIdentifierText("101 202 303 ", identifiers32), ids);
    EXPECT_EQ(ParseIdentifierText("101 202 303", identifiers32), ids);
    EXPECT_EQ(ParseIdentifierText(IdentifierText(ids), identifiers32), ids);
    // Both ends of the 32-bit range belong to it.
    EXPECT_EQ(ParseIdentifierText("-2147483648 2147483647", identifiers32),
        (std::vector<PlayerId> {-2'147'483'648LL, 2'147'483'647}));
    EXPECT_EQ(ParseIdentifierText("52000000000123 ", identifiers64), std::vector<PlayerId> {52'000'000'000'123});
}

TEST(IdentifierTextTest, RefusesWhatIsNoListOfIdentifiersInTheRange)
{
    // The last three are numbers in good form that lie outside 32 bits, the first two of them by
    // one.
    for (const char* text : {"", " ", "101  202 ", " 101", "101 x ", "101 2a", "1.5", "101\t202", "+7", "- 7",
             "2147483648", "-2147483649", "52000000000123 "}) {
        EXPECT_THROW(std::ignore = ParseIdentifierText(text, identifiers32), std::invalid_argument) << text;
    }
    // One more than the largest signed 64-bit value.
    EXPECT_THROW(std::ignore = ParseIdentifierText("9223372036854775808", identifiers64), std::invalid_argument);
    EXPECT_THROW(std::ignore = ParseIdentifier("", identifiers64), std::invalid_argument);
    EXPECT_EQ(ParseIdentifier("-1", identifiers64), -1);
}

} // namespace
} // namespace tarnix
