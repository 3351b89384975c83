#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace marevane::test {

/// The game has broken one of the rules that random play holds it to.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
void require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw Violation(fmt::format(complaint, std::forward<Args>(args)...));
}

}  // namespace marevane::test
