#pragma once

#include <string>

#include "monkey/Dice.h"

namespace marevane::test {

/// Empty, very long, not UTF-8, full of format signs, and so on.
std::string awkwardText(Dice& dice);

/// The JSON text with a few values removed or replaced by nonsense, also inside texts that are JSON
/// themselves. Members called "coins" are spared: the game is meant to believe them.
std::string garbleJson(const std::string& text, Dice& dice);

}  // namespace marevane::test
