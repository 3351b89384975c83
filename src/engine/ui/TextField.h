#pragma once

#include <functional>
#include <string>

#include "engine/input/InputDispatcher.h"

namespace engine {

class DrawNode;
class Label;

/// One line of editable UTF-8 text, centred in its box. A tap on the box gives it the focus.
class TextField : public TextInputNode {
public:
    enum class Event { KeyboardShown, KeyboardHidden, TextInserted, TextDeleted, Submitted, Escaped };
    using EventCallback = std::function<void(Event)>;

    /// Text wider than the box shrinks to fit.
    static Ref<TextField> create(const std::string& placeholder, const std::string& fontFile, float fontSize,
                                 Size box);

    TextField(std::string placeholder, Ref<Label> label, Size box);
    bool init() override;

    const std::string& getString() const { return text_; }
    /// Reports no event.
    void setString(std::string text);
    /// In characters. Typing stops there; `setString` does not.
    void setMaxLength(std::size_t length) { maxLength_ = length; }

    /// Switching it off also ends the editing.
    void setEditable(bool editable);
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }
    void setColor(Color color) override;

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void submit() override;
    void escape() override;
    void focusChanged(bool focused) override;

private:
    void refresh();
    void report(Event event);

    std::string placeholder_;
    std::string text_;
    Ref<Label> label_;
    Ref<DrawNode> caret_;
    EventCallback callback_;
    std::size_t maxLength_ = std::string::npos;
    bool editable_ = true;
    bool focused_ = false;
};

}  // namespace engine
