/*
 * Turns the command line into `Options`. Values that need checking go through small parsers, which
 * throw a message naming the option, the expected form and the text given. The address check is
 * shared with the launch code, which uses it for the environment.
 */
#include "desktop/Options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace marevane::desktop {
namespace {

constexpr unsigned kMinWindowSide = 160;
constexpr unsigned kMaxWindowSide = 8192;

/// Decimal digits and nothing else.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring `stop == end` refuses trailing text such as "12px". Signs, spaces and empty text
    // fail in `from_chars`, as do numbers beyond 64 bits.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

[[noreturn]] void reject(std::string_view option, std::string_view expected, std::string_view text) {
    throw std::runtime_error(fmt::format("{} needs {}, not \"{}\"", option, expected, text));
}

engine::Size parseSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Text that is no number becomes 0, which the lower limit then refuses, so one message
        // serves both cases.
        const std::uint64_t pixels = parseNumber(digits).value_or(0);
        if (pixels < kMinWindowSide || pixels > kMaxWindowSide) {
            reject("--size", fmt::format("WIDTHxHEIGHT, each from {} to {}", kMinWindowSide, kMaxWindowSide),
                   text);
        }
        return static_cast<float>(pixels);
    };
    const std::size_t cross = text.find('x');
    // "1280x720" splits into 1280 and 720. Without an "x" the whole text is the width and the
    // height is empty, which is refused; so is "1x2x3".
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::uint64_t parseSeed(std::string_view text) {
    const auto seed = parseNumber(text);
    if (!seed) reject("--seed", "a whole number", text);
    return *seed;
}

}  // namespace

std::string checkBackendAddress(std::string_view source, const std::string& text) {
    std::string address = text.substr(0, text.find_last_not_of('/') + 1);
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        reject(source, "an address that starts with http:// or https://", text);
    }
    return address;
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Draw a moon rover, give it wheels and race it.", "marevane");
    const auto add = [&app](const char* name, const char* value, const char* help, auto& field, auto parse) {
        // Runs inside `app.parse`. What `reject` throws is no `CLI::ParseError`, so it passes the
        // handlers below with its message unchanged.
        const auto store = [&field, parse](const std::string& text) { field = parse(text); };
        app.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    app.add_option("--data-dir", options.dataDirectory, "Where progress is saved")->type_name("DIR");
    add("--size", "WxH", "The window's size (1280x720)", options.windowSize, parseSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--backend", "URL", "A shared server to play on", options.backendAddress,
        [](const std::string& text) { return checkBackendAddress("--backend", text); });
    add("--seed", "N", "Repeat the same random choices", options.seed, parseSeed);

    try {
        // The help request is itself a kind of `ParseError`, so its handler has to come first.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

}  // namespace marevane::desktop
