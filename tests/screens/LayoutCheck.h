#pragma once

#include <string>

namespace marevane::test {

/// Fails the running test for each live button, list or text of the screens that sticks out of the window.
void expectNothingCutOff(const std::string& screen);

}  // namespace marevane::test
