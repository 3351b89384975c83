/*
 * Checks the engine's basic data types: UTF-8 in both directions, conversion between kinds of
 * Value, and settings that are still there in the next run.
 */
#include <gtest/gtest.h>

#include "engine/app/UserDefaults.h"
#include "engine/core/Utf8.h"
#include "engine/core/Value.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;

TEST(Utf8, CarriesEveryLengthAndReplacesWhatIsMalformed) {
    // The four characters take one, two, three and four bytes.
    const std::string text = "a\u00fc\u6708\U0001F680";
    EXPECT_EQ(decodeUtf8(text), U"a\u00fc\u6708\U0001F680");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);

    // A stray continuation, a cut sequence, an overlong form, a surrogate, beyond the last character.
    for (const std::string bytes : {"\x80", "\xE6\x9C", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each malformed byte becomes one replacement character, so a sequence cut after two bytes
        // gives two. The z behind it must survive and not be swallowed as part of the sequence.
        EXPECT_EQ(decodeUtf8(bytes + "z"), std::u32string(bytes.size(), kReplacementCharacter) + U'z');
    }
}

TEST(Value, ReadsAnyKindAsAnyOther) {
    const Value map = ValueMap{{"price", "2.5"}, {"huge", 1e300}, {"list", ValueVector{1, true}}};
    EXPECT_EQ(map["price"].asInt(), 2);
    // A number too large for int stops at the limit, as a plain cast would be undefined.
    EXPECT_EQ(map["huge"].asInt(), std::numeric_limits<int>::max());
    // Looking up a key in a list gives null, so lookups can be chained without checks.
    EXPECT_TRUE(map["list"]["missing"].isNull());
    EXPECT_FALSE(map.asBool() || Value("false").asBool());
    EXPECT_TRUE(Value(7).asValueVector().empty());
    EXPECT_EQ(map["list"].getDescription(), "[1, true]");
}

TEST(UserDefaults, OutliveTheRun) {
    const TempDirectory directory;
    {
        // The inner block ends this engine before the next one starts on the same directory.
        const TestEngine engine({.writableDirectory = directory.path()});
        // Quotes, angle brackets, an ampersand and a line feed must come back unchanged, whatever
        // the file's format does with them.
        UserDefaults::getInstance().setStringForKey("token", "<a \"b\">\n&");
        UserDefaults::getInstance().setFloatForKey("x", 0.1f);
    }
    const TestEngine engine({.writableDirectory = directory.path()});
    EXPECT_EQ(UserDefaults::getInstance().getStringForKey("token"), "<a \"b\">\n&");
    // Compared exactly: the stored text needs enough digits to give the same float again.
    EXPECT_EQ(UserDefaults::getInstance().getFloatForKey("x"), 0.1f);
    EXPECT_EQ(UserDefaults::getInstance().getStringForKey("absent"), "");
}

}  // namespace
}  // namespace marevane::test
