/*
 * Checks where the desktop game keeps its files and what it tells the game about the device: id,
 * country, time zone and cache path. The tests work on real temporary directories and change
 * environment variables only through `ScopedVariable`. A `DesktopDevice` holds its root while it
 * lives, so a test has to destroy one before it makes another for the same root.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/device/DesktopDevice.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/NativeUtils.h"
#include "support/ScopedVariable.h"
#include "support/TestEngine.h"

namespace marevane::desktop {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds a new device and engine on each call, so an id that comes back twice must have been
// stored under `root`. Both are gone on return, which frees the root for the next call.
std::string idOfDeviceIn(const std::string& root) {
    const DesktopDevice device(root);
    test::TestEngine engine;
    device.install(*engine.java);
    return NativeUtils::getPersistentId();
}

TEST(DesktopDevice, FollowsTheXdgVariablesAndFallsBackToHome) {
    const test::TempDirectory home;
    // Only the absolute path is followed. The empty state variable and the relative cache variable
    // both fall back to their usual places below `HOME`.
    const ScopedVariable variables[] = {{"HOME", home.path()},
                                        {"XDG_DATA_HOME", home.path() + "elsewhere"},
                                        {"XDG_STATE_HOME", ""},
                                        {"XDG_CACHE_HOME", "relative"}};
    const auto directories = DataDirectories::prepare("");
    EXPECT_EQ(directories.data, home.path() + "elsewhere/marevane/");
    EXPECT_EQ(directories.state, home.path() + ".local/state/marevane/");
    EXPECT_EQ(directories.cache, home.path() + ".cache/marevane/");
    EXPECT_TRUE(fs::is_directory(directories.cache));
}

TEST(DesktopDevice, KeepsEverythingUnderAGivenDirectory) {
    const test::TempDirectory parent;
    // Neither "new" nor "game" exists yet, so the device has to create the whole path.
    const std::string root = parent.path() + "new/game";
    const ScopedVariable variables[] = {{"LC_ALL", "pt_BR.UTF-8"}, {"TZ", ":America/Recife"}};
    const DesktopDevice device(root);
    test::TestEngine engine({.writableDirectory = device.directories().data});
    device.install(*engine.java);

    ASSERT_TRUE(GameSaveData::getInstance().save(true));
    EXPECT_TRUE(fs::exists(root + "/saveData"));
    EXPECT_TRUE(fs::exists(root + "/state/localData"));
    EXPECT_EQ(NativeUtils::getCachePath(), root + "/cache/");
    EXPECT_EQ(NativeUtils::getCountryCode(), "br");
    EXPECT_EQ(NativeUtils::getTimeZone(), "America/Recife");
    // By now "saveData" is a regular file, which cannot serve as a root directory.
    EXPECT_THROW(DesktopDevice(root + "/saveData"), std::runtime_error);
}

TEST(DesktopDevice, HasARandomLastingIdThatOnlyItsOwnerCanRead) {
    const test::TempDirectory first;
    const test::TempDirectory second;
    const std::string idFile = first.path() + "state/device-id";
    const std::string id = idOfDeviceIn(first.path());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(fs::status(idFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Widens the permissions between two starts: the next one must narrow them again and still
    // keep the id.
    fs::permissions(idFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(idOfDeviceIn(first.path()), id);
    EXPECT_EQ(fs::status(idFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(idOfDeviceIn(second.path()), id);
}

TEST(DesktopDevice, AdmitsOneCopyOfTheGameAtATime) {
    const test::TempDirectory root;
    // The device is a temporary that dies at the end of the statement, so a successful call leaves
    // the directory free again.
    const auto start = [&] { DesktopDevice{root.path()}; };
    {
        const DesktopDevice running(root.path());
        EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
    }
    EXPECT_NO_THROW(start());
}

TEST(Locale, ReadsLanguageAndCountry) {
    // The encoding after "." and the modifier after "@" are cut off. "C", "POSIX" and an empty
    // name all mean English without a country.
    const char* cases[][3] = {{"it_IT.UTF-8", "it", "IT"}, {"de_DE@euro", "de", "DE"}, {"eo", "eo", ""},
                              {"C.UTF-8", "en", ""},       {"POSIX", "en", ""},        {"", "en", ""}};
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::parse(name).language, language) << name;
        EXPECT_EQ(Locale::parse(name).country, country) << name;
    }
}

}  // namespace
}  // namespace marevane::desktop
