#include "framework/services/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/NotificationCenter.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/EventNames.h"
#include "framework/services/LanguageManager.h"

namespace marevane {
namespace {

constexpr int kPrintedDecimals = 6;
constexpr std::size_t kGroupSize = 3;
constexpr double kUnitFactor = 1000;
constexpr std::array kUnits{"thousand",    "million",     "billion",    "trillion",
                            "quadrillion", "quintillion", "sextillion", "septillion",
                            "octillion",   "nonillion",   "decillion"};

struct Separators {
    const char* thousands;
    const char* decimals;
};

Separators savedSeparators() {
    const std::string language = GameSaveData::getInstance().getLanguage();
    const auto isOneOf = [&](std::initializer_list<std::string_view> codes) {
        return std::ranges::find(codes, language) != codes.end();
    };
    if (isOneOf({"fr", "ru", "hu", "nb", "pl", "uk"})) return {" ", ","};
    if (isOneOf({"it", "de", "es", "nl", "pt", "tr"})) return {".", ","};
    return {",", "."};
}

/// Takes a whole number's text, with or without a sign.
std::string groupDigits(std::string text) {
    const char* separator = savedSeparators().thousands;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroupSize; end -= kGroupSize) {
        text.insert(end - kGroupSize, separator);
    }
    return text;
}

}  // namespace

bool NumberFormatter::init() {
    resetToDefault();
    engine::NotificationCenter::getInstance().addObserver(this, events::kDidChangeNumberDisplayMode,
                                                          [this] { reloadSettings(); });
    return true;
}

void NumberFormatter::resetToDefault() {
    style = {};
    modesFixed_ = false;
    reloadSettings();
}

void NumberFormatter::reloadSettings() {
    if (modesFixed_) return;
    const SaveData& saveData = GameSaveData::getInstance();
    displayMode_ = saveData.getNumbersDisplayMode();
    unitsMode_ = saveData.getNumbersUnitsMode();
}

void NumberFormatter::setDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    modesFixed_ = true;
}

void NumberFormatter::setUnitsMode(UnitsMode mode) {
    unitsMode_ = mode;
    modesFixed_ = true;
}

std::string NumberFormatter::getDisplayStringForNumber(long long number) const {
    return display(static_cast<double>(number), getLocalizedAndFormattedNumber(number));
}

std::string NumberFormatter::getDisplayStringForNumber(double number) const {
    const int decimals = style.smallWithoutDecimals ? 0 : style.decimals;
    return display(number, getLocalizedAndFormattedNumber(number, decimals));
}

std::string NumberFormatter::display(double number, const std::string& fullForm) const {
    if (displayMode_ == DisplayMode::Full) return fullForm;
    if (displayMode_ != DisplayMode::Abbreviated) return {};

    const double threshold = std::pow(10.0, style.power);
    std::size_t divisions = 0;
    for (; number >= threshold && divisions < kUnits.size(); ++divisions) number /= kUnitFactor;
    if (divisions == 0) return fullForm;
    return getLocalizedAndFormattedNumber(number, style.decimals) + " " + unitName(divisions - 1);
}

std::string NumberFormatter::unitName(std::size_t index) const {
    const LanguageManager& strings = LanguageManager::getInstance();
    const std::string unit = kUnits[index];
    if (unitsMode_ == UnitsMode::Short) return strings.getTranslatedString("value_" + unit + "_short");
    if (unitsMode_ != UnitsMode::Long) return {};
    if (style.abbreviationNames) return strings.getTranslatedString("value_" + unit + "_abbr");
    return strings.getTranslatedString(style.cookieNames ? unit + "s_cookie" : "value_" + unit);
}

std::string NumberFormatter::getLocalizedAndFormattedNumber(long long number) {
    return groupDigits(std::to_string(number));
}

std::string NumberFormatter::getLocalizedAndFormattedNumber(double number) {
    return groupDigits(fmt::format("{:.0f}", std::round(number) + 0.0));  // The sum turns -0 into 0.
}

std::string NumberFormatter::getLocalizedAndFormattedNumber(double number, int decimals) const {
    const std::string sign = number < 0 ? "-" : "";
    const double magnitude = std::abs(number);
    const bool wholeOnly = decimals <= 0 || decimals > kPrintedDecimals || !std::isfinite(number) ||
                           (style.wholeWithoutDecimals && magnitude == std::trunc(magnitude));
    if (wholeOnly) return sign + getLocalizedAndFormattedNumber(std::trunc(magnitude));

    // Printed in one piece, so that a fraction which rounds up to 1 carries into the whole part.
    const std::string printed = fmt::format("{:.{}f}", magnitude, kPrintedDecimals);
    const std::size_t point = printed.find('.');
    std::string digits = printed.substr(point + 1, static_cast<std::size_t>(decimals));
    while (style.trimZeros && !digits.empty() && isZero(digits.back())) digits.pop_back();
    const std::string whole = sign + groupDigits(printed.substr(0, point));
    return digits.empty() ? whole : whole + getLocalizedDecimalsSeparator() + digits;
}

std::string NumberFormatter::getLocalizedThousandsSeparator() {
    return savedSeparators().thousands;
}

std::string NumberFormatter::getLocalizedDecimalsSeparator() {
    return savedSeparators().decimals;
}

}  // namespace marevane
