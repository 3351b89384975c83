/*
 * Checks how texts reach the player: translation, the labels that show them and the formatting of
 * numbers. Labels remember their key and arguments and build their text anew when the language
 * changes, while the formatter takes its separators from the language in the save data. Display
 * modes are stored first and then announced by a notification, which is what the formatter reacts
 * to.
 */
#include <climits>

#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/data/SaveFixture.h"
#include "framework/platform/EventNames.h"
#include "framework/services/KVLabel.h"
#include "framework/services/NumberFormatter.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::StartsWith;

constexpr const char* kPushKey = "remote_push_leaderboard_1p";

TEST(LanguageManagerTest, FallsBackToEnglishAndThenToTheKey) {
    const TempDirectory resources;
    // The Italian text is empty on purpose, and "odd" holds a list where a map of languages
    // belongs.
    FileUtils::writeAtomically(resources.path() + "multilanguage.json",
                               R"({"hi":{"en":"Hi %s, %03d %.1f%%","de":"Hallo %s","it":""},"odd":[1]})");
    // The director is created before the language manager is asked for, so that the strings come
    // from this directory. The region in "de-AT" is ignored and German is used.
    const Director director({.resourceDirectory = resources.path(), .languageCode = "de-AT"});
    const LanguageManager& strings = LanguageManager::getInstance();

    // An argument that looks like a placeholder is inserted as it is and not expanded again.
    EXPECT_EQ(strings.getTranslatedString("hi", "%s"), "Hallo %s");
    EXPECT_EQ(strings.getTranslatedStringForLanguage("it", "hi", "Ada", 7, 2.5), "Hi Ada, 007 2.5%");
    // An unknown key is returned untouched, so its placeholder is not filled in.
    EXPECT_EQ(strings.getTranslatedString("unknown %s", "Ada"), "unknown %s");
    EXPECT_EQ(strings.getTranslatedString("odd"), "");
    EXPECT_EQ(strings.getTranslatedString("hi"), "Hallo %s");
    // The formatted text is cut at 1023 characters.
    EXPECT_EQ(strings.getTranslatedString("hi", std::string(2000, 'x')).size(), 1023u);
    // Matches do not overlap: five letters hold two pairs, with one left over. An empty text to
    // look for gives 0 instead of an endless loop.
    EXPECT_EQ(LanguageManager::countSubstring("aaaaa", "aa"), 2);
    EXPECT_EQ(LanguageManager::countSubstring("aaaaa", ""), 0);
}

class KVLabelTest : public SaveFixture {
protected:
    LanguageManager& strings = LanguageManager::getInstance();
};

TEST_F(KVLabelTest, FollowsTheLanguageWithCopiesOfItsArguments) {
    const auto label = KVLabel::create(kGameFont, "");
    const auto fixed = KVLabel::create("fonts/GROBOLD.fnt", "", TextAlignment::Left, 0, {}, "en");
    ASSERT_TRUE(label && fixed);
    // The temporary string is gone after this statement, yet the language change below formats its
    // text again. The label must therefore have copied the characters and not kept the pointer.
    label->setMultilanguageString(kPushKey, std::string("A name too long to be stored in place").c_str());
    fixed->setMultilanguageString("no");

    strings.setLanguage("de", true);
    EXPECT_THAT(label->getString(), StartsWith("A name too long to be stored in place hat dich"));
    EXPECT_EQ(fixed->getString(), "No");

    // A plain text drops the key, so later language changes leave it alone. Spaces and line breaks
    // at its ends are removed.
    label->setString("  plain\n");
    strings.setLanguage("fr", true);
    EXPECT_EQ(label->getString(), "plain");
    EXPECT_FALSE(KVLabel::create("missing.fnt", ""));
}

TEST_F(KVLabelTest, WrapsByWordsInTheSystemFontForJapanese) {
    const auto label = KVLabel::create(kGameFont, "one two\nsix ten end");
    label->setColor(kTeal);
    strings.setLanguage("ja", true);
    ASSERT_TRUE(label->isSystemFont());
    label->setScale(0.5f);
    const float width = 0.5f * label->measureWidth("one two s");
    label->setMaxLineWidth(width);
    EXPECT_EQ(label->getString(), "one two\nsix ten end");

    // Going back to the bitmap font must carry the line width and the color over.
    strings.setLanguage("en", true);
    EXPECT_FALSE(label->isSystemFont());
    EXPECT_EQ(label->getMaxLineWidth(), width);
    EXPECT_EQ(label->getColor(), kTeal);
}

TEST_F(KVLabelTest, ScalesToItsMaximumWidth) {
    const auto label = KVLabel::create(kGameFont, "");
    label->setMaxWidth(100);
    label->setMaxFontScale(1.2f);
    label->setString("far too wide for that");
    // The long text is scaled down until it is 100 wide. A short one would need enlarging far
    // more, so the largest font scale of 1.2 stops it.
    EXPECT_NEAR(label->getWidth() * label->getScale(), 100, 0.01);
    label->setString("i");
    EXPECT_EQ(label->getScale(), 1.2f);
}

class Numbers : public SaveFixture {
protected:
    const Ref<NumberFormatter> formatter = NumberFormatter::create();
};

TEST_F(Numbers, UseTheSeparatorsOfTheSavedLanguage) {
    // The smallest number has no positive counterpart in its type, so simply negating it would
    // overflow.
    EXPECT_EQ(formatter->getDisplayStringForNumber(LLONG_MIN), "-9,223,372,036,854,775,808");
    // This form has no decimals and rounds: -999.5 becomes -1,000, which also gains a separator.
    EXPECT_EQ(NumberFormatter::getLocalizedAndFormattedNumber(-999.5), "-1,000");
    // An unknown language falls back to the English separators.
    const char* cases[][2] = {{"it", "-123.456,50"}, {"fr", "-123 456,50"}, {"xx", "-123,456.50"}};
    for (const auto& [language, text] : cases) {
        data().setLanguage(language);
        EXPECT_EQ(formatter->getDisplayStringForNumber(-123456.5), text);
    }
}

// Decimals are cut, not rounded, so 12.349 gives 12.34. A number that falls short by a
// ten-millionth still counts as 13, and 30.001 is first cut to 30.00 and then loses its zeros.
// Asking for 7 decimals gives none.
TEST_F(Numbers, HaveTheirDecimalsCut) {
    const struct {
        double number;
        NumberFormatter::Style style;
        const char* text;
    } cases[] = {
        {12.349, {}, "12.34"},
        {12.9999999, {}, "13.00"},
        {3.0, {.wholeWithoutDecimals = true}, "3"},
        {3.5, {.trimZeros = true}, "3.5"},
        {30.001, {.trimZeros = true}, "30"},
        {3.9, {.smallWithoutDecimals = true}, "3"},
        {3.9, {.decimals = 7}, "3"},
    };
    for (const auto& [number, style, text] : cases) {
        formatter->style = style;
        EXPECT_EQ(formatter->getDisplayStringForNumber(number), text);
    }
}

TEST_F(Numbers, AreAbbreviatedAsTheSettingsSayUntilAModeIsSet) {
    const auto announce = [](DisplayMode mode) {
        // The mode has to be stored before it is announced, so that whoever reads it on the
        // notification finds the new one.
        data().setNumbersDisplayMode(mode);
        NotificationCenter::getInstance().post(events::kDidChangeNumberDisplayMode);
    };
    announce(DisplayMode::Abbreviated);
    EXPECT_EQ(formatter->getDisplayStringForNumber(999LL), "999");
    EXPECT_EQ(formatter->getDisplayStringForNumber(12'345LL), "12.34 K");
    // Past the last unit the number itself grows: 2.5e36 is 2,500 times 1e33.
    EXPECT_EQ(formatter->getDisplayStringForNumber(2.5e36), "2,500.00 Dc");

    // Setting a mode on the formatter detaches it from the settings, so the announcement of full
    // numbers below has no effect on it.
    formatter->setUnitsMode(UnitsMode::Long);
    announce(DisplayMode::Full);
    EXPECT_EQ(formatter->getDisplayStringForNumber(1'234'567LL), "1.23 million");
    formatter->style.cookieNames = true;
    // The plural is used even for exactly 1.00.
    EXPECT_EQ(formatter->getDisplayStringForNumber(1e6), "1.00 millions");
    formatter->style.abbreviationNames = true;
    // With both styles on, the abbreviated name wins over the plural.
    EXPECT_EQ(formatter->getDisplayStringForNumber(1e6), "1.00 mil.");
}

}  // namespace
}  // namespace marevane::test
