#pragma once

#include <vector>

#include <json/value.h>

namespace marevane::server {

/// The house players' rovers, one each, as the records that a game stores: drawn where the editor draws,
/// facing right.
const std::vector<Json::Value>& houseRovers();

}  // namespace marevane::server
