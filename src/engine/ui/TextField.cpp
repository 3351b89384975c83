/*
 * Edits a line of text and draws it with a label and a blinking caret. Typed input arrives through
 * `insertText` and `deleteBackward`, which work on decoded characters, store the result with
 * `setString` and then report an event. A tap asks the input dispatcher for the focus, and
 * `focusChanged` switches the caret and the placeholder. Each change of text or focus passes
 * through `refresh`, which picks the text to show and fits it to the box.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"

namespace engine {
namespace {

constexpr int kPlaceholderOpacity = 100;
constexpr float kCaretGap = 4;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeightPerFontSize = 0.8f;
constexpr float kCaretBlinkSeconds = 0.5f;

// Covers the ASCII control codes, delete (0x7F) and the range 0x80 to 0x9F, so line breaks and
// tabs never enter by typing.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

Ref<TextField> TextField::create(const std::string& placeholder, const std::string& fontFile, float fontSize,
                                 Size box) {
    return make<TextField>(placeholder, Label::createWithTTF("", fontFile, fontSize), box);
}

TextField::TextField(std::string placeholder, Ref<Label> label, Size box)
    : placeholder_(std::move(placeholder)), label_(std::move(label)), caret_(DrawNode::create()) {
    setContentSize(box);
    setAnchorPoint(kAnchorCenter);
}

bool TextField::init() {
    addChild(label_);
    addChild(caret_);
    label_->setPosition(getContentSize().center());
    caret_->setVisible(false);
    // Looks redundant, but the override also colours the label and draws the caret, which has no
    // shape until then.
    setColor(getColor());
    refresh();

    setTouchListener({
        .onBegan = [this](const Touch& touch) { return editable_ && containsWorldPoint(touch.location); },
        .onEnded =
            [this](const Touch& touch) {
                // `editable_` is checked again because it may have been switched off since the
                // touch began.
                if (editable_ && containsWorldPoint(touch.location))
                    Director::getInstance().input().setFocus(this);
            },
    });
    return true;
}

void TextField::setString(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setEditable(bool editable) {
    editable_ = editable;
    // `focused_` is left alone here, as only `focusChanged` writes it.
    if (!editable && focused_) Director::getInstance().input().setFocus(nullptr);
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    label_->setColor(color);
    // The caret is drawn around its own origin: a font size of 20 gives a bar from -8 to 8.
    const float halfHeight = kCaretHeightPerFontSize * label_->getFontSize() / 2;
    caret_->clear();
    caret_->drawSolidRect({0, -halfHeight}, {kCaretWidth, halfHeight}, color);
}

void TextField::insertText(std::string_view utf8) {
    // Decoded first so that the limit counts characters and not bytes. Characters beyond it are
    // dropped, and text that `setString` made longer than the limit is kept but can't grow.
    std::u32string text = decodeUtf8(text_);
    const std::size_t before = text.size();
    for (const char32_t character : decodeUtf8(utf8)) {
        if (!isControl(character) && text.size() < maxLength_) text += character;
    }
    // Input that was all control characters, or that met a full field, changes nothing and reports
    // nothing.
    if (text.size() == before) return;
    setString(encodeUtf8(text));
    report(Event::TextInserted);
}

void TextField::deleteBackward() {
    std::u32string text = decodeUtf8(text_);
    if (text.empty()) return;
    // Removes one whole code point, however many bytes it takes in UTF-8.
    text.pop_back();
    setString(encodeUtf8(text));
    report(Event::TextDeleted);
}

void TextField::submit() {
    report(Event::Submitted);
}

void TextField::escape() {
    report(Event::Escaped);
}

void TextField::focusChanged(bool focused) {
    focused_ = focused;
    // Stops the earlier blink, which could otherwise show the caret again after the focus is lost
    // or run beside a new one.
    caret_->stopAllActions();
    caret_->setVisible(focused);
    if (focused) {
        caret_->run(
            repeatForever(sequence(show(), delay(kCaretBlinkSeconds), hide(), delay(kCaretBlinkSeconds))));
    }
    refresh();
    report(focused ? Event::KeyboardShown : Event::KeyboardHidden);
}

void TextField::refresh() {
    // The placeholder gives way as soon as the field has the focus, even before anything is typed.
    const bool showsPlaceholder = text_.empty() && !focused_;
    label_->setString(showsPlaceholder ? placeholder_ : text_);
    label_->setOpacity(showsPlaceholder ? kPlaceholderOpacity : kOpaque);

    // The gap and the caret are reserved on both sides because the label is centred. A box 200
    // wide leaves 188, so a label of 376 is scaled to 0.5.
    const float room = getWidth() - 2 * (kCaretGap + kCaretWidth);
    label_->setScale(label_->getWidth() > room ? room / label_->getWidth() : 1);
    // Must follow the scaling, since the caret stands at the right edge of the label as it is now
    // shown.
    caret_->setPosition({label_->getBoundingBox().maxX() + kCaretGap, label_->getPositionY()});
}

void TextField::report(Event event) {
    if (callback_) callback_(event);
}

}  // namespace engine
