#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"

/// What a player can see of the running scene. A node is on screen while it and its ancestors are visible
/// and its middle lies in the visible area; whether a popup covers it is not asked.
namespace marevane::test {

/// In scene coordinates.
engine::Vec2 middleOf(const engine::Node& node);

/// The node and all below it, on screen or not.
int countNodes(const engine::Node& node);

std::vector<engine::Node*> nodesOnScreen(const std::function<bool(engine::Node&)>& matches);

/// By its node name or by the picture that it shows. Null when there is none.
engine::Node* findOnScreen(std::string_view nameOrPicture);

/// The enabled menu items on screen.
std::vector<engine::MenuItem*> liveButtons();
/// One of them, by its node name or by a picture in it. Null when there is none.
engine::MenuItem* findLiveButton(std::string_view nameOrPicture);

std::vector<engine::Label*> findLabels(std::string_view text);
/// The first of them; null when there is none.
engine::Label* findLabel(std::string_view text);

/// Of every label on screen.
std::vector<std::string> textsOnScreen();
bool showsText(std::string_view text);

}  // namespace marevane::test
