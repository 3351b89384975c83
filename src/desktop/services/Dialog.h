#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace marevane::desktop {

/// A panel above the game that takes every touch and key until it closes.
class Dialog : public engine::Node {
public:
    /// The width that the message and the content may take.
    static constexpr float kInnerWidth = 600;

    struct Button {
        std::string name;  ///< Of its node.
        std::string title;
        std::function<void()> action;  ///< Runs once the dialog has closed; may be empty.
        /// When set and false, a press does nothing.
        std::function<bool()> isAllowed;
    };

    struct Description {
        std::string name;
        std::string title;
        /// Stands between the title and the message; may be null. It needs a content size.
        engine::Ref<engine::Node> content;
        std::string message;
        /// From left to right, at least one. The back key presses the first and Enter the last.
        std::vector<Button> buttons;
        /// Whether the last button is the suggested one: highlighted, and pressed by Enter.
        bool suggestsLast = true;
    };

    /// Opens in front of every other dialog.
    static engine::Ref<Dialog> show(Description description);

    explicit Dialog(Description description) : description_(std::move(description)) {}
    bool init() override;

    /// As Enter does.
    void accept();
    /// As the back key does.
    void cancel();
    /// Without pressing a button.
    void close();

private:
    engine::Ref<engine::Node> makePanel();
    engine::Ref<engine::Node> makeButtonRow();
    void press(const Button& button);
    void onKey(engine::Key key);

    Description description_;
};

/// A dialog that only wants to be acknowledged.
void showNotice(const std::string& title, const std::string& message,
                const engine::Ref<engine::Node>& content = nullptr);

}  // namespace marevane::desktop
