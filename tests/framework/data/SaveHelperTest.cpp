/*
 * Checks the save file layer from the digest up to whole saves, and the JSON readers beneath it. A
 * hashed file holds the data as text together with a SHA-1 over the save key and that text, so
 * most tests here save a value, disturb the file or the key, and expect null on reading. Files go
 * to the writable directory of the fixture's engine, and the key is shared state in Settings that
 * saving and reading both consult.
 */
#include <cstdlib>

#include "framework/Settings.h"
#include "framework/data/SaveFixture.h"
#include "framework/data/SaveHelper.h"
#include "framework/services/SHA1.h"
#include "framework/services/Utils.h"

namespace marevane::test {
namespace {

constexpr auto kWritable = FileLocation::Writable;

TEST(Sha1, GivesThePublishedDigests) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1'000'000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    // The vectors include the empty text and a million letters, so both padding alone and input of
    // many blocks are covered.
    for (const auto& [text, digest] : vectors) EXPECT_EQ(SaveHelper::getSHA1(text), digest);
    // Input ends at its first zero byte: of the seven bytes given, just "abc" is hashed.
    EXPECT_EQ(SaveHelper::getSHA1(std::string("abc\0def", 7)), SaveHelper::getSHA1("abc"));
    // The number is hashed as decimal text, sign included, with the key after it.
    EXPECT_EQ(SaveHelper::getHashForIntWithKey(-12, "key"), SaveHelper::getSHA1("-12key"));
}

// Asking for the result twice is allowed, but input after a result spoils the object until Reset.
// The digest comes as words, so digest[0] holds the first eight hex digits of the texts above.
TEST(Sha1, RepeatsItsResultUntilLateInputCorruptsIt) {
    SHA1 sha;
    SHA1::Digest digest;
    sha << "ab" << 'c';
    ASSERT_TRUE(sha.Result(digest) && sha.Result(digest));
    EXPECT_EQ(digest[0], 0xA9993E36);
    sha << 'd';
    EXPECT_FALSE(sha.Result(digest));
    sha.Reset();
    ASSERT_TRUE(sha.Result(digest));
    EXPECT_EQ(digest[0], 0xDA39A3EE);
}

class HashedFile : public SaveFixture {
protected:
    /// Saves the value, changes the file's text and reads it back.
    Json::Value readAltered(const Json::Value& value, const std::function<void(std::string&)>& alter) {
        // The hash is made with the key in force here, while the read below uses the key in force
        // after alter has run. That lets a test change the key in between.
        EXPECT_TRUE(SaveHelper::saveHashedJsonValueToFile(value, "file", kWritable));
        std::string text = read("file");
        alter(text);
        write("file", text);
        return SaveHelper::getHashedJsonValueFromFile("file", kWritable);
    }
};

// The hash is that of sha1sum, over the default key and the data text.
constexpr const char* kHandMadeSave =
    R"({"data":"{\"progressData\":{\"user\":{\"coins\":321,\"level\":4},\"version\":\"1.0\"},)"
    R"(\"saveData\":{\"id_login\":\"77\"}}\n","hash":"622096665A9ABED7520A694746408D5F545DE381"})"
    "\n";

// The save must be written before the first call of data(), which loads it.
TEST_F(HashedFile, MadeByHandLoadsAndIsWrittenBackByteForByte) {
    write("saveData", kHandMadeSave);
    EXPECT_EQ(data().getCoins(), 321);
    EXPECT_EQ(data().getLevel(), 4);
    EXPECT_EQ(data().getUserLoginID(), "77");

    // Emptying the file first proves that the text compared below comes from save and is not the
    // one written by hand.
    write("saveData", "");
    ASSERT_TRUE(data().save(true));
    EXPECT_EQ(read("saveData"), kHandMadeSave);
}

// The name holds a letter outside ASCII and quotes, and the body a fraction, so the hash is
// checked over escaped text. The sums file has the form sha1sum expects: digest, two spaces, path.
TEST_F(HashedFile, WrittenByTheGameVerifiesWithSha1sum) {
    data().addRover({.name = "Città \"7\"", .body = {{0.1f, 2}}});
    ASSERT_TRUE(data().save(true));
    const Json::Value file = json::parse(read("saveData"));
    write("hashed", Settings::getInstance().saveKey + file["data"].asString());
    write("sums", file["hash"].asString() + "  " + pathOf("hashed") + "\n");
    EXPECT_EQ(std::system(("sha1sum --check --quiet '" + pathOf("sums") + "'").c_str()), 0);
}

TEST_F(HashedFile, ReadsAsAbsentWhenAlteredOrUnderAnotherKey) {
    const Json::Value value = json::parse(R"({"coins":5})");
    EXPECT_EQ(readAltered(value, [](std::string&) {}), value);
    // The data precedes the hash in the file, so the first 5 found is the number of coins and not
    // a digit of the digest.
    EXPECT_TRUE(readAltered(value, [](std::string& text) { text[text.find('5')] = '9'; }).isNull());
    // The data is in lower case already, so this changes just the digest's letters: the comparison
    // minds their case.
    EXPECT_TRUE(readAltered(value, [](std::string& text) { text = Utils::toLower(text); }).isNull());
    EXPECT_TRUE(readAltered(value, [](std::string&) { Settings::getInstance().saveKey = "other"; }).isNull());
}

// The hash covers the first 102,364 characters of the data text. A change to the last of them is
// noticed, and a change to the next one is not.
TEST_F(HashedFile, IsCoveredUpToTheCutAndNoFurther) {
    constexpr std::size_t kCoveredData = 102'364;
    const Json::Value value(std::string(110'000, 'x'));  // Its text starts with a quote, then the letters.
    const auto changeCharacter = [](std::size_t number) {
        // Characters count from 1 and the opening quote is number 1, so the first x is number 2.
        // Number n therefore lies n - 2 places after the first x.
        return [number](std::string& text) { text[text.find('x') + number - 2] = 'y'; };
    };
    EXPECT_TRUE(readAltered(value, changeCharacter(kCoveredData)).isNull());
    EXPECT_TRUE(readAltered(value, changeCharacter(kCoveredData + 1)).isString());
}

TEST_F(HashedFile, IsNotWrittenForNullNorAmongTheResources) {
    write("file", "old");
    // A null value leaves the old file as it was, instead of emptying it.
    SaveHelper::saveHashedJsonValueToFile({}, "file", kWritable);
    SaveHelper::saveJsonValueToFile({}, "file", kWritable);
    // An absolute name leads out of the real resources.
    EXPECT_FALSE(SaveHelper::writeStringToFile("new", pathOf("file"), FileLocation::Resources));
    SaveHelper::deleteFile(pathOf("file"), FileLocation::Resources);
    EXPECT_EQ(read("file"), "old");
    EXPECT_EQ(SaveHelper::getPathForFileInLocation("file", FileLocation{2}), pathOf("file"));
}

TEST(JsonReaders, GiveTheFallbackWhereTheLibraryWouldThrow) {
    // Wrong types, a fraction far out of range and a number one below the smallest int must each
    // give the fallback of -1.
    for (const char* text : {"null", R"("12")", "[1]", R"({"a":1})", "1e300", "-2147483649"}) {
        const Json::Value value = json::parse(text);
        EXPECT_EQ(json::asInt(value, -1), -1) << text;
        EXPECT_NO_THROW((json::asFloat(value), json::asBool(value), json::asString(value),
                         json::leadingInt(value), json::member(value, "a", "b"), json::element(value, 3)))
            << text;
    }
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(json::asInt(-2.9), -2);
    EXPECT_EQ(json::leadingInt("120.900000 m"), 120);
    EXPECT_EQ(json::leadingInt("nan"), 0);
    // Deep nesting must end in null rather than exhaust the stack.
    EXPECT_TRUE(json::parse(std::string(100'000, '[')).isNull());
    EXPECT_TRUE(json::parse(R"({"a":1,"b":)").isNull());
    // The strict parser rejects the broken text as a whole, while the lenient one keeps the
    // members read before the break.
    EXPECT_EQ(json::parseLeniently(R"({"a":1,"b":)")["a"], 1);
}

}  // namespace
}  // namespace marevane::test
