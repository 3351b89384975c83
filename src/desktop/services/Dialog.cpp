/*
 * Builds and runs modal panels. show() adds a dialog to the director's overlay, and init() lays
 * out the shade, the panel and its rows from description_ and claims touches and keys. A tap on a
 * button, accept() and cancel() all end in press(), which checks the button, closes the dialog and
 * then runs the action; close() alone skips the action.
 */
#include "desktop/services/Dialog.h"

#include <algorithm>

#include "desktop/services/Drawing.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/TouchArea.h"
#include "framework/Look.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr float kMargin = 36;
constexpr float kGap = 24;
constexpr float kRim = 3;
constexpr float kTitleSize = 52;
constexpr float kMessageSize = 32;

constexpr float kButtonHeight = 68;
constexpr float kMaxButtonWidth = 288;
constexpr float kButtonTitleSize = 36;
constexpr float kPressedScale = 0.95f;

constexpr int kShadeOpacity = 170;
constexpr float kOpeningSeconds = 0.14f;
constexpr float kOpeningScale = 0.92f;

// The face shrinks inside the touch area, so the area that reacts keeps its size during a press.
// Events other than Began and Moved restore the scale, and only Ended counts as a tap.
Ref<Node> makeButton(const std::string& title, Size size, bool suggested, std::function<void()> onTap) {
    const auto face = makeRoundedBox(size, suggested ? kCyan : kTeal);
    face->setAnchorPoint(kAnchorCenter);
    face->setPosition(size.center());
    const auto label = face->add(makeLabel(title, kButtonTitleSize, suggested ? kNight : kWhite));
    label->setPosition(size.center());
    shrinkToFit(*label, size.width - kGap);

    auto button = TouchArea::create(size, [face, onTap = std::move(onTap)](Object*, TouchEventType event) {
        const bool held = event == TouchEventType::Began || event == TouchEventType::Moved;
        face->setScale(held ? kPressedScale : 1);
        if (event == TouchEventType::Ended) onTap();
    });
    button->addChild(face);
    return button;
}

Ref<Label> makeText(const std::string& text, float size, Color color) {
    auto label = makeLabel(text, size, color);
    label->setAlignment(TextAlignment::Center);
    label->setMaxLineWidth(Dialog::kInnerWidth);
    return label;
}

/// A rimmed panel around the rows, which are centred and listed from the top.
Ref<Node> stackInPanel(const std::vector<Ref<Node>>& rows) {
    // Starts with one gap less, since the loop adds one per row but gaps stand only between rows.
    // Rows of 52 and 68 give 48 + 76 + 92 = 216, which is 36 + 52 + 24 + 68 + 36.
    Size size{Dialog::kInnerWidth + 2 * kMargin, 2 * kMargin - kGap};
    for (const auto& row : rows) size.height += row->getHeight() + kGap;

    auto panel = makeRoundedBox(size, kLightTeal);
    // The inner radius is smaller by the rim, 14 - 3 = 11, so the rim is as wide round the corners
    // as along the sides.
    drawRoundedBox(*panel, {{kRim, kRim}, {size.width - 2 * kRim, size.height - 2 * kRim}}, kDarkTeal,
                   kCornerRadius - kRim);
    float top = size.height - kMargin;
    for (const auto& row : rows) {
        row->setAnchorPoint(kAnchorCenter);
        row->setPosition({size.width / 2, top - row->getHeight() / 2});
        panel->addChild(row);
        top -= row->getHeight() + kGap;
    }
    return panel;
}

}  // namespace

Ref<Dialog> Dialog::show(Description description) {
    Director& director = Director::getInstance();
    // Takes the keys away from a text field behind the dialog. A caller with a field of its own
    // must focus it after this call.
    director.input().setFocus(nullptr);
    return director.overlay().add(make<Dialog>(std::move(description)));
}

bool Dialog::init() {
    setName(description_.name);
    const Size screen = visibleSize();

    const auto shade = add(makeFill(screen, kBlack, 0));
    shade->setPosition(screen.center());
    shade->run(fadeTo(kOpeningSeconds, kShadeOpacity));

    const auto panel = add(makePanel());
    // Shrinks a panel that is too tall for the screen and never enlarges one: at a screen height
    // of 720, a panel of 870 gets 696 / 870 = 0.8. The opening grows from 0.92 of that.
    const float fit = std::min(1.0f, (screen.height - kGap) / panel->getHeight());
    panel->setAnchorPoint(kAnchorCenter);
    panel->setPosition(screen.center());
    panel->setScale(fit * kOpeningScale);
    panel->run(scaleTo(kOpeningSeconds, fit, Ease::SineOut));

    setTouchListener(
        {.onBegan = [](const Touch&) { return true; }, .onScrolled = [](Vec2, float) { return true; }});
    setKeyListener([this](Key key) {
        onKey(key);
        // Also for keys that onKey() ignores, so the dialog claims them too.
        return true;
    });
    return true;
}

void Dialog::accept() {
    // Needs at least one button, as cancel() does. A button whose isAllowed says no stays
    // unpressed here too.
    press(description_.buttons.back());
}

void Dialog::cancel() {
    press(description_.buttons.front());
}

void Dialog::close() {
    removeFromParent();
}

Ref<Node> Dialog::makePanel() {
    std::vector<Ref<Node>> rows;
    if (!description_.title.empty()) rows.push_back(makeText(description_.title, kTitleSize, kWhite));
    if (description_.content) rows.push_back(description_.content);
    if (!description_.message.empty())
        rows.push_back(makeText(description_.message, kMessageSize, kPaleTeal));
    rows.push_back(makeButtonRow());
    return stackInPanel(rows);
}

Ref<Node> Dialog::makeButtonRow() {
    const auto count = static_cast<float>(description_.buttons.size());
    // The buttons share the inner width with a gap between them. Two get (600 + 24) / 2 - 24 =
    // 288, the maximum; three get 184; a single one is held to 288.
    const Size size{std::min(kMaxButtonWidth, (kInnerWidth + kGap) / count - kGap), kButtonHeight};

    auto row = Node::create();
    row->setContentSize({count * (size.width + kGap) - kGap, size.height});
    Vec2 position = size.center();
    for (const Button& button : description_.buttons) {
        const bool suggested = description_.suggestsLast && &button == &description_.buttons.back();
        // The handler refers to an element of description_.buttons, so that vector must not change
        // once the row is made.
        const auto node =
            row->add(makeButton(button.title, size, suggested, [this, &button] { press(button); }));
        node->setName(button.name);
        node->setPosition(position);
        position.x += size.width + kGap;
    }
    return row;
}

void Dialog::press(const Button& button) {
    // A second finger may lift from another button after the first has closed the dialog.
    if (!getParent() || (button.isAllowed && !button.isAllowed())) return;
    // Closing first lets the action open another dialog without this one under it.
    close();
    if (button.action) button.action();
}

void Dialog::onKey(Key key) {
    if (key == Key::Escape || key == Key::Backspace) cancel();
    if (key == Key::Enter && description_.suggestsLast) accept();
}

void showNotice(const std::string& title, const std::string& message, const Ref<Node>& content) {
    Dialog::show({.name = "notice",
                  .title = title,
                  .content = content,
                  .message = message,
                  .buttons = {{"ok", "OK"}}});
}

}  // namespace marevane::desktop
