#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"

namespace engine {

/// Small settings that outlive the run, kept in one file of the writable directory.
class UserDefaults : public Singleton<UserDefaults> {
public:
    UserDefaults();

    /// Empty when absent.
    std::string getStringForKey(const std::string& key) const;
    /// 0 when absent.
    float getFloatForKey(const std::string& key) const;

    void setStringForKey(const std::string& key, std::string value);
    void setFloatForKey(const std::string& key, float value);

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
