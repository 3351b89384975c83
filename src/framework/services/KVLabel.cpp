#include "framework/services/KVLabel.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "framework/platform/EventNames.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kSystemFont = "arial";
/// Of the system font and of TrueType files, to match the bitmap fonts.
constexpr float kFontSize = 64;

bool needsSystemFont(const std::string& language) {
    return language == "ja" || language == "zh";
}

/// The system font has neither stroke nor shadow, so it takes the colour of the one it stands in for.
Color colorInSystemFont(std::string_view fontFile, Color wanted) {
    const std::string_view name = fontFile.substr(fontFile.rfind('/') + 1);
    if (name == "GROBOLD_WHITE_STROKE.fnt") return kBlack;
    if (name == "GROBOLD_DROP_SHADOW_BLUE.fnt") return {0, 0, 255};
    if (name == "GROBOLD_DROP_SHADOW_YELLOW.fnt") return {255, 255, 0};
    return wanted;
}

}  // namespace

Ref<KVLabel> KVLabel::create(const std::string& fontFile, const std::string& text, TextAlignment alignment,
                             float maxLineWidth, Vec2 imageOffset, const std::string& language) {
    auto label = make<KVLabel>();
    label->fontFile_ = fontFile;
    if (!label->useOwnFont(imageOffset)) return nullptr;
    label->setAlignment(alignment);
    label->setMaxLineWidth(maxLineWidth);

    if (language.empty()) {
        NotificationCenter::getInstance().addObserver(
            label.get(), events::kLanguageChanged, [self = label.get()](const std::any& object) {
                if (const auto* code = std::any_cast<std::string>(&object)) {
                    self->reloadMultiLanguageString(*code);
                }
            });
    }
    label->chooseFont(language.empty() ? LanguageManager::getInstance().getLanguage() : language);
    label->setString(text);
    return label;
}

void KVLabel::setMultilanguageString(const std::string& key, const FormatArguments& arguments) {
    key_ = key;
    arguments_ = arguments;
    showText(LanguageManager::getInstance().getTranslatedString(key_, arguments_));
}

void KVLabel::reloadMultiLanguageString(const std::string& language) {
    chooseFont(language);
    showText(key_.empty() ? text_ : LanguageManager::getInstance().getTranslatedString(key_, arguments_));
}

void KVLabel::setString(const std::string& text) {
    key_.clear();
    showText(text);
}

void KVLabel::setColor(Color color, bool remember) {
    if (remember) baseColor_ = color;
    const bool inSystemFont = needsSystemFont(LanguageManager::getInstance().getLanguage());
    Label::setColor(inSystemFont ? colorInSystemFont(fontFile_, color) : color);
}

void KVLabel::setLineHeight(float height) {
    if (!isSystemFont()) Label::setLineHeight(height);
}

void KVLabel::updateContent() {
    if (isSystemFont() && getMaxLineWidth() != 0) storeString(wrapByWords(text_));
    Label::updateContent();
}

void KVLabel::alignText() {
    const float shownWidth = getMaxLineWidth();
    if (getScaleX() > 0) storeMaxLineWidth(shownWidth / getScaleX());
    Label::alignText();
    storeMaxLineWidth(shownWidth);
}

bool KVLabel::useOwnFont(Vec2 imageOffset) {
    return fontFile_.ends_with(".fnt") ? setBitmapFont(fontFile_, imageOffset) : setTTF(fontFile_, kFontSize);
}

void KVLabel::chooseFont(const std::string& language) {
    if (needsSystemFont(language)) {
        setSystemFont(kSystemFont, kFontSize);
    } else {
        useOwnFont({});
    }
    setColor(baseColor_, false);
}

void KVLabel::showText(std::string text) {
    text_ = std::move(Utils::trim_inplace(text));
    Label::setString(text_);
    if (maxFontScale_ == 0 || maxWidth_ == 0) return;
    setScale(getWidth() > 0 ? std::min(maxWidth_ / getWidth(), maxFontScale_) : maxFontScale_);
}

std::string KVLabel::wrapByWords(std::string text) const {
    std::ranges::replace(text, '\n', ' ');
    std::size_t lineStart = 0;
    std::size_t previous = text.find(' ');
    while (previous != std::string::npos) {
        const std::size_t blank = text.find(' ', previous + 1);
        if (blank == std::string::npos) break;
        if (measureWidth(text.substr(lineStart, blank - lineStart)) * getScale() > getMaxLineWidth()) {
            text[previous] = '\n';
            lineStart = previous + 1;
        }
        previous = blank;
    }
    return text;
}

}  // namespace marevane
