#pragma once

#include <gmock/gmock.h>

#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "support/FakeDevice.h"
#include "support/TestEngine.h"

namespace marevane::test {

/// An engine on a fake phone. The save data loads at the first call of `data`.
class SaveFixture : public testing::Test {
protected:
    static GameSaveData& data() { return GameSaveData::getInstance(); }

    std::string pathOf(const std::string& name) const {
        return game.director.files().getWritablePath() + name;
    }
    std::string read(const std::string& name) const {
        return engine::FileUtils::getStringFromFile(pathOf(name));
    }
    void write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::FileUtils::writeAtomically(pathOf(name), text));
    }

    TestEngine game;
    const std::shared_ptr<FakeDevice> device = FakeDevice::install(*game.java);
};

/// One member of each element, as texts.
inline std::vector<std::string> column(const Json::Value& list, const char* key) {
    std::vector<std::string> texts;
    for (const Json::Value& element : list) texts.push_back(json::asString(json::member(element, key)));
    return texts;
}

}  // namespace marevane::test
