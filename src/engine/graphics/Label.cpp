/*
 * Keeps a text and its style, and turns them into a layout that draw passes to the renderer. Font
 * and size changes meet in setFont; it and the other setters call updateContent, which calls
 * alignText to rebuild the layout and the content size. Both steps are virtual, so a subclass can
 * adapt either one.
 */
#include "engine/graphics/Label.h"

#include "engine/graphics/Font.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Ref<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    auto label = make<Label>();
    // Stored without a layout, since there is no font yet; setTTF then lays the text out once.
    label->storeString(text);
    label->setTTF(fontFile, size);
    return label;
}

Label::Label() {
    setAnchorPoint(kAnchorCenter);
}

bool Label::setTTF(const std::string& fontFile, float size) {
    return setFont(Font::loadOutlines(fontFile), size, false);
}

bool Label::setBitmapFont(const std::string& fntFile, Vec2 imageOffset) {
    const Ref<Font> font = Font::loadBitmap(fntFile, imageOffset);
    return font && setFont(font, font->naturalSize(), false);
}

bool Label::setSystemFont(const std::string& /*name*/, float size) {
    // One face stands in for every name, so that text has the same size on every machine.
    return setFont(Font::loadSystem(), size, true);
}

void Label::setFontSize(float size) {
    // Goes through setFont, so a line height set by hand is replaced. Without a font nothing
    // changes, not even the size.
    setFont(style_.font, size, systemFont_);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContent();
}

void Label::setAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    style_.maxLineWidth = width;
    updateContent();
}

void Label::setLineHeight(float height) {
    style_.lineHeight = height;
    updateContent();
}

float Label::measureWidth(const std::string& text) const {
    return measureText(text, style_);
}

void Label::updateContent() {
    alignText();
}

void Label::alignText() {
    layout_ = layOutText(text_, style_);
    setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) {
    const float scale = nodeToWorld.yAxis.length();
    // Only the scale counts, so moving or rotating the label is not resizing. A drawnScale_ of 0
    // means it was not drawn before, and the first draw is treated as at rest.
    const bool resizing = drawnScale_ != 0 && scale != drawnScale_;
    drawnScale_ = scale;

    const Color color = withOpacity(getColor(), opacity);
    if (color.a > 0) renderer.drawText(layout_, nodeToWorld, color, resizing);
}

bool Label::setFont(Ref<Font> font, float size, bool systemFont) {
    if (!font) return false;
    style_.fontSize = size;
    // Ems times size: 1.2 at size 20 gives 24. This must be read before the font is moved from
    // below.
    style_.lineHeight = font->lineHeight() * size;
    style_.font = std::move(font);
    systemFont_ = systemFont;
    updateContent();
    return true;
}

}  // namespace engine
