/*
 * Tests the keystroke filters and helpers behind the input fields. filterRealKey and
 * filterIntegerKey return a FilteredKey whose character is the key to insert, or empty to swallow
 * it, and whose tool names a letter shortcut. toolFor maps such a shortcut on a given input to the
 * ComponentTool and slot to open. steppedStoreys moves the storey text by one within 1 to 50.
 */
#include "core/input_controls.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(KeyFilterTest, RealInputsTakeDigitsCommaAndBackspace)
{
    EXPECT_EQ(filterRealKey(QLatin1Char('7')).character, QLatin1Char('7'));
    // A point becomes a comma, the decimal separator of the inputs, and backspace (8) passes
    // through.
    EXPECT_EQ(filterRealKey(QLatin1Char('.')).character, QLatin1Char(','));
    EXPECT_EQ(filterRealKey(QLatin1Char(',')).character, QLatin1Char(','));
    EXPECT_EQ(filterRealKey(QChar(8)).character, QChar(8));
    // Signs, exponent letters and other characters are swallowed, so neither a negative value nor
    // an exponent form can be typed.
    for (const char c : {'-', '+', 'e', 'x', ' ', ';'})
        EXPECT_FALSE(filterRealKey(QLatin1Char(c)).character) << c;
    EXPECT_FALSE(filterRealKey(QChar(0x00e4)).character); // ä
}

TEST(KeyFilterTest, ToolLettersAreSwallowedInEitherCase)
{
    // B and K are swallowed as characters but reported as tool keys, in upper or lower case.
    for (const char c : {'b', 'B'}) {
        const FilteredKey key = filterRealKey(QLatin1Char(c));
        EXPECT_FALSE(key.character);
        EXPECT_EQ(key.tool, ToolKey::B);
    }
    EXPECT_EQ(filterRealKey(QLatin1Char('K')).tool, ToolKey::K);
    EXPECT_EQ(filterRealKey(QLatin1Char('1')).tool, ToolKey::None);
}

TEST(KeyFilterTest, StoreysTakeDigitsOnly)
{
    EXPECT_EQ(filterIntegerKey(QLatin1Char('3')).character, QLatin1Char('3'));
    EXPECT_EQ(filterIntegerKey(QChar(8)).character, QChar(8));
    // Integer inputs swallow separators and offer no tool letters.
    for (const char c : {'.', ',', 'b', 'k', '-'}) {
        EXPECT_FALSE(filterIntegerKey(QLatin1Char(c)).character) << c;
        EXPECT_EQ(filterIntegerKey(QLatin1Char(c)).tool, ToolKey::None) << c;
    }
}

TEST(ToolForTest, LettersOpenTheToolsOfTheirInput)
{
    using enum InputId;
    constexpr auto LayerCalculator = ComponentTool::LayerCalculator;
    constexpr auto KRConversion = ComponentTool::KRConversion;
    constexpr auto Roof = ComponentTool::Roof;
    // The number is the slot of the layer calculator or k/R conversion: 1 outer wall, 2 roof, 3
    // ground wall, 4 floor. A key with no tool on an input gives an empty request.
    const struct
    {
        InputId input;
        ToolKey key;
        ToolRequest expected;
    } cases[] = {{KOuterWall, ToolKey::B, {LayerCalculator, 1}},
                 {KRoof, ToolKey::B, {LayerCalculator, 2}},
                 {RGroundWall, ToolKey::B, {LayerCalculator, 3}},
                 {RFloor, ToolKey::B, {LayerCalculator, 4}},
                 {RFloor, ToolKey::K, {KRConversion, 4}},
                 {RGroundWall, ToolKey::K, {KRConversion, 3}},
                 {WindowArea, ToolKey::B, {ComponentTool::WindowArea, 0}},
                 {RoofArea, ToolKey::B, {Roof, 0}},
                 {RoofVolume, ToolKey::B, {Roof, 0}},
                 {GableArea, ToolKey::B, {Roof, 0}},
                 {KWindow, ToolKey::B, {}},
                 {Length, ToolKey::B, {}},
                 {KOuterWall, ToolKey::K, {}},
                 {Storeys, ToolKey::K, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(toolFor(c.input, c.key), c.expected) << static_cast<int>(c.input);
}

TEST(SteppedStoreysTest, StaysWithinOneToFifty)
{
    // Steps clamp at 1 and 50. Empty or unparseable text counts as 0, so either direction gives 1,
    // and 70 is pulled back to 50.
    EXPECT_EQ(steppedStoreys("3", 1), "4");
    EXPECT_EQ(steppedStoreys("3", -1), "2");
    EXPECT_EQ(steppedStoreys("1", -1), "1");
    EXPECT_EQ(steppedStoreys("50", 1), "50");
    EXPECT_EQ(steppedStoreys("", 1), "1");
    EXPECT_EQ(steppedStoreys("", -1), "1");
    EXPECT_EQ(steppedStoreys("999999999999", -1), "1"); // not a number: counts as 0
    EXPECT_EQ(steppedStoreys("70", 1), "50");
}

} // namespace
