#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/java/JavaBridge.h"

namespace marevane {

/// Sends game requests through the maker's Java utility class, and passes their results on to
/// `FacebookManager`.
class FacebookCustom : public engine::Singleton<FacebookCustom> {
public:
    /// The method of the utility object that takes a request.
    static engine::JavaMethod requestMethod();

    /// Does nothing unless the type is "askfor", "send" or "invite".
    void appRequest(const std::string& type, const std::vector<std::string>& ids);

    void onGameRequestSuccess(const std::string& result);
    void onGameRequestFailed();
    void onGameRequestCancel();

    // Where the Java side reports, on any thread. The three above run at the next frame.
    static void receiveSuccess(std::string result);
    static void receiveFailure();
    static void receiveCancellation();
};

}  // namespace marevane
