#pragma once

#include <string>

#include "engine/graphics/Label.h"
#include "framework/services/LanguageManager.h"

namespace marevane {

/// A label for translated texts. It uses the system font for Japanese and Chinese, and can shrink to fit.
class KVLabel : public engine::Label {
public:
    /// The font is a bitmap font (".fnt") or a TrueType file; null when it cannot be loaded. With an empty
    /// `language` the label follows the string table's.
    static engine::Ref<KVLabel> create(const std::string& fontFile, const std::string& text,
                                       engine::TextAlignment alignment = engine::TextAlignment::Left,
                                       float maxLineWidth = 0, engine::Vec2 imageOffset = {},
                                       const std::string& language = {});

    /// Shows the key's translation, now and after every change of language.
    void setMultilanguageString(const std::string& key, const FormatArguments& arguments);
    template <class... Args>
    void setMultilanguageString(const std::string& key, const Args&... arguments) {
        setMultilanguageString(key, FormatArguments{arguments...});
    }
    void reloadMultiLanguageString(const std::string& language);

    /// Trims the text, and forgets the key of an earlier one.
    void setString(const std::string& text) override;

    void setColor(engine::Color color) override { setColor(color, true); }
    /// A colour that is not remembered lasts until the next change of language.
    void setColor(engine::Color color, bool remember);

    // Once both are set, each new text is scaled to fill the width, up to that scale.
    void setMaxFontScale(float scale) { maxFontScale_ = scale; }
    void setMaxWidth(float width) { maxWidth_ = width; }

    /// The system font keeps its own.
    void setLineHeight(float height);

    void updateContent() override;
    /// Labels take no part in debug drawing.
    void drawBoundingBox() {}

protected:
    void alignText() override;

private:
    bool useOwnFont(engine::Vec2 imageOffset);
    void chooseFont(const std::string& language);
    void showText(std::string text);
    std::string wrapByWords(std::string text) const;

    std::string key_;
    FormatArguments arguments_;
    float maxFontScale_ = 0;
    float maxWidth_ = 0;
    engine::Color baseColor_ = engine::kWhite;
    std::string fontFile_;
    std::string text_;  ///< Before wrapping.
};

}  // namespace marevane
