/*
 * Checks that a backend address loses its closing slashes both as a command line argument and when
 * checked under a variable's name, and that a lone "/" is refused with an exception.
 */
#include <gtest/gtest.h>

#include "desktop/Options.h"

namespace marevane::test {
namespace {

using desktop::checkBackendAddress;

TEST(OptionsTest, ABackendAddressLosesItsClosingSlashesWhereverItComesFrom) {
    const char* const arguments[] = {"marevane", "--backend", "http://127.0.0.1:8080/"};
    EXPECT_EQ(desktop::parseOptions(3, arguments).value().backendAddress, "http://127.0.0.1:8080");
    EXPECT_EQ(checkBackendAddress("MAREVANE_BACKEND", "https://example.test//"), "https://example.test");
    EXPECT_THROW(checkBackendAddress("MAREVANE_BACKEND", "/"), std::runtime_error);
}

}  // namespace
}  // namespace marevane::test
