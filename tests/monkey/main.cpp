/*
 * Turns the command line into one seeded run and its exit code. The run is measured in game time,
 * and its journal supplies the digest and visits for the report. When asked to play twice, it
 * repeats the options with a fresh journal and requires equal digests, which catches chance that
 * does not come from the seed.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "monkey/Run.h"
#include "monkey/Violation.h"

namespace marevane::test {
namespace {

struct Options {
    std::uint64_t seed = 1;
    double minutes = 10;
    bool trace = false;
    bool twice = false;
};

// Runs before a Run exists, since that creates its temporary directory. A TMPDIR that is already
// set is kept, while TZ is overwritten.
void prepareProcess() {
    // The day's top changes at local midnight.
    setenv("TZ", "UTC", 1);
    // Every save waits for the disk, unless there is none.
    if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 0);
}

void play(const Options& options, Journal& journal) {
    // The Run is a temporary, gone when this returns, so a replay starts with a new directory and
    // server. The default of 10 minutes makes 600 s.
    Run(options.seed, journal).play(60 * options.minutes);
}

void report(const Options& options, const Journal& journal) {
    fmt::print("seed {}: {:.0f} s, digest {:016x}, visited", options.seed, journal.played(),
               journal.digest());
    for (std::size_t state = 0; state < Journal::kStateCount; ++state) {
        const int visits = journal.visits()[state];
        if (visits > 0) fmt::print(" {}:{}", nameOf(static_cast<ScreenState>(state)), visits);
    }
    fmt::print("\n");
}

int run(const Options& options) {
    prepareProcess();
    Journal journal(options.trace);
    try {
        play(options, journal);
        report(options, journal);
        if (options.twice) {
            Journal replay(options.trace);
            play(options, replay);
            require(replay.digest() == journal.digest(), "the replay's digest is {:016x}", replay.digest());
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print("seed {}: FAILED after {:.3f} s: {}\n", options.seed, journal.played(), fault.what());
        return EXIT_FAILURE;
    }
}

int runCommandLine(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Marevane at random with no display, and fails at the first thing that is wrong.");
    app.add_option("--seed", options.seed, "The same seed plays the same run")->capture_default_str();
    app.add_option("--minutes", options.minutes, "Of game time")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_flag("--trace", options.trace, "Print every input, answer and change of state");
    app.add_flag("--twice", options.twice, "Play the run again, and fail unless it is the same");
    // On a bad option or a call for help, the macro returns from this function with the parser's
    // exit code.
    CLI11_PARSE(app, argc, argv);
    return run(options);
}

}  // namespace
}  // namespace marevane::test

int main(int argc, char** argv) {
    try {
        return marevane::test::runCommandLine(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marevane-monkey: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
