#pragma once

#include <string>
#include <vector>

#include "framework/backend/CustomLoginManager.h"
#include "framework/data/GameSaveData.h"
#include "support/FakeDevice.h"
#include "support/TestEngine.h"

namespace marevane::test {

/// The save data and the backend client on a device with a social network, without any screen.
class SyncingPhone : public TestEngine {
public:
    explicit SyncingPhone(const TestEngineOptions& options, const std::string& deviceId = "device-1");

    GameSaveData& save() const { return GameSaveData::getInstance(); }
    CustomLoginManager& client() const { return CustomLoginManager::getInstance(); }

    /// Signs in to the social network under a first name, which is also the access token.
    void signIn(const std::string& name);
    static std::string socialIdOf(const std::string& name);

    const std::shared_ptr<FakeDevice> device;

private:
    std::shared_ptr<std::string> socialUser_ = std::make_shared<std::string>();
};

}  // namespace marevane::test
