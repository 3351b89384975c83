/*
 * Runs the game if the options ask for it, and turns an exception into a line on stderr and a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "desktop/Launch.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = marevane::desktop::parseOptions(argc, argv))
            marevane::desktop::launch(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marevane: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
