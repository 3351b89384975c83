#pragma once

#include <functional>
#include <string>

#include "engine/java/JavaBridge.h"

namespace marevane {

/// The platform's own alert dialogs. Engine thread only, except where said.
class NativeAlert {
public:
    enum class ButtonType { Cancel = -1, Other = 0, Return = 1 };

    /// It may outlive the object that showed the dialog: bind it with `engine::whileAlive`.
    using Callback = std::function<void(int tag, ButtonType button)>;

    // How the platform numbers the return, cancel and other buttons.
    static constexpr int kPositiveIndex = -1;
    static constexpr int kNegativeIndex = -2;
    static constexpr int kNeutralIndex = -3;

    /// The static Java method that shows a dialog and returns its id.
    static engine::JavaMethod showMethod();

    /// An empty title leaves its button out. A dialog that cannot be shown never calls back.
    static void showWithCallback(const std::string& title, const std::string& message,
                                 const std::string& cancelTitle, const std::string& returnTitle,
                                 const std::string& otherTitle, int tag, Callback callback);
    static void show(const std::string& title, const std::string& message, const std::string& cancelTitle);

    /// Where the Java side reports a closed dialog, on any thread. It is handled at the next frame.
    static void receiveDismissal(std::string alertId, int buttonIndex);

    /// Runs and forgets the dialog's callback.
    static void alertDidDismiss(const std::string& alertId, int buttonIndex);
};

}  // namespace marevane
