#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "desktop/SdlDesktopSystem.h"
#include "engine/core/FileUtils.h"
#include "support/ScopedVariable.h"
#include "support/TempDirectory.h"

namespace marevane::desktop {
namespace {

using namespace std::chrono_literals;

/// Far above what the test's own files get, and below what a shell keeps for itself.
constexpr int kGameFile = 100;

/// An opener that notes its arguments, one a line, and whether the game's file reached it.
const std::string kOpener = R"(#!/bin/sh
out="$(dirname "$0")/opened"
for argument in "$@"; do echo "$argument"; done > "$out.part"
[ -e /proc/$$/fd/)" + std::to_string(kGameFile) +
                            R"( ] && echo "inherited the game's file" >> "$out.part"
mv "$out.part" "$out"
)";

TEST(SdlDesktopSystemTest, AnOpenerGetsTheAddressAsItIsAndNoneOfTheGamesFiles) {
    const test::TempDirectory bin;
    const std::string opener = bin.path() + "xdg-open";
    ASSERT_TRUE(engine::FileUtils::writeAtomically(opener, kOpener));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const test::ScopedVariable path("PATH", bin.path() + ":" + std::getenv("PATH"));
    const int original = ::open("/dev/null", O_RDONLY);
    const int file = ::fcntl(original, F_DUPFD, kGameFile);
    ::close(original);
    ASSERT_EQ(file, kGameFile);

    const std::string address = "https://a.test/?q=$(id)&r=`id` ;id";
    EXPECT_TRUE(SdlDesktopSystem().openInBrowser(address));
    const std::string notes = bin.path() + "opened";
    for (int tries = 0; tries < 500 && !engine::FileUtils::isFileExist(notes); ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    ::close(file);
    EXPECT_EQ(engine::FileUtils::getStringFromFile(notes), address + "\n");
}

}  // namespace
}  // namespace marevane::desktop
