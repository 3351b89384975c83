#pragma once

#include <string_view>

#include <json/value.h>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

namespace marevane {

/// The tuning table, "stats.json". Fields are read as int, float or bool, without allocating; a missing
/// one reads as 0 or false. Half a second after the node joins the scene it sets the world's gravity.
class StatsManager : public engine::Node, public engine::Singleton<StatsManager> {
public:
    bool init() override;

    template <class T>
    T getGlobalField(std::string_view name) const;
    template <class T>
    T getLocalField(int level, std::string_view name) const;

    // Override a field for the rest of the run.
    void setGlobalField(const char* name, const Json::Value& value);
    void setLocalField(int level, const char* name, const Json::Value& value);

private:
    Json::Value table_;
};

}  // namespace marevane
