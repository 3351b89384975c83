#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that takes typed text while it has the focus.
class TextInputNode : public Node {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// Enter was typed; the focus has already gone.
    virtual void submit() = 0;
    /// The same for Escape.
    virtual void escape() = 0;
    virtual void focusChanged(bool focused) = 0;
};

/// Takes the host's input and hands it to the nodes. Locations are in scene coordinates.
class InputDispatcher {
public:
    void touchBegan(Vec2 location, int finger = 0);
    void touchMoved(Vec2 location, int finger = 0);
    void touchEnded(Vec2 location, int finger = 0);
    void cancelTouches();
    void scrolled(Vec2 location, float notches);

    /// Also for the repeats of a held key.
    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(std::string_view utf8);

    /// While a node has the focus, Backspace edits, Enter and Escape end the editing, and none of them
    /// reaches a key listener. A touch that begins outside the node ends the editing too.
    void setFocus(TextInputNode* node);
    TextInputNode* getFocus() const;

private:
    struct Claim {
        Weak<Node> node;
        Touch touch;
    };
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    static void deliver(const Claim& claim, TouchHandler handler);

    std::map<int, Claim> claims_;
    Weak<TextInputNode> focus_;
    std::set<Key> editingKeys_;  ///< Pressed while editing, so their release is not the back key.
};

}  // namespace engine
