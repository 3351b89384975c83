#pragma once

#include <string>

#include "engine/graphics/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text in the node's colour, anchored at its centre. Every setter brings the content size up to date
/// through `updateContent`. Any bytes draw without harm.
class Label : public Node {
public:
    static Ref<Label> createWithTTF(const std::string& text, const std::string& fontFile, float size);

    Label();

    // Each is false, and changes nothing, when the font cannot be loaded.
    bool setTTF(const std::string& fontFile, float size);
    bool setBitmapFont(const std::string& fntFile, Vec2 imageOffset = {});
    bool setSystemFont(const std::string& name, float size);
    bool isSystemFont() const { return systemFont_; }

    float getFontSize() const { return style_.fontSize; }
    void setFontSize(float size);

    const std::string& getString() const { return text_; }
    virtual void setString(const std::string& text);

    void setAlignment(TextAlignment alignment);
    /// Lines wrap at blanks beyond this width; 0 for no limit.
    float getMaxLineWidth() const { return style_.maxLineWidth; }
    void setMaxLineWidth(float width);
    float getLineHeight() const { return style_.lineHeight; }
    /// Holds until the font or its size changes.
    void setLineHeight(float height);

    /// The unscaled width of the text on one line, in the label's font.
    float measureWidth(const std::string& text) const;

    /// Lays the text out anew, through `alignText`.
    virtual void updateContent();

protected:
    /// Breaks the lines, aligns them and sets the content size.
    virtual void alignText();

    // For overrides of the two above: these start no new layout.
    void storeString(std::string text) { text_ = std::move(text); }
    void storeMaxLineWidth(float width) { style_.maxLineWidth = width; }

    void draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) override;

private:
    bool setFont(Ref<Font> font, float size, bool systemFont);

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    bool systemFont_ = false;
    float drawnScale_ = 0;  ///< On the screen, when last drawn.
};

}  // namespace engine
