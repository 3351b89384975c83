#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The illustrations of the dialogs, made of plain shapes. Each is as wide as a dialog's content.
namespace marevane::desktop {

/// Rank 0 is one diamond, and each further rank adds a pair.
engine::Ref<engine::Node> makeDiamondHeap(int rank);

/// A moonscape that a rover crosses in the given time.
engine::Ref<engine::Node> makeMoonscape(float seconds);

/// One line of text to be read exactly, such as a path or an address.
engine::Ref<engine::Node> makeTextWell(const std::string& text);

}  // namespace marevane::desktop
