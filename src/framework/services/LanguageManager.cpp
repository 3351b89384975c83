#include "framework/services/LanguageManager.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/EventNames.h"

namespace marevane {

using namespace engine;

namespace {

constexpr std::size_t kCodeLength = 2;
constexpr std::size_t kMaxTextLength = 1023;
constexpr const char* kFallbackLanguage = "en";

/// A format that does not fit its arguments is shown as it is.
std::string fill(const std::string& format, const FormatArguments& arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const auto& argument : arguments) {
        std::visit([&](const auto& value) { store.push_back(value); }, argument);
    }
    try {
        return fmt::vsprintf(format, fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        logWarning("Cannot fill the text \"{}\": {}", format, error.what());
        return format;
    }
}

}  // namespace

LanguageManager::LanguageManager()
    : language_(Director::getInstance().getCurrentLanguageCode().substr(0, kCodeLength)),
      table_(SaveHelper::getJsonValueFromFile("multilanguage.json", FileLocation::Resources)) {}

void LanguageManager::setLanguage(const std::string& code, bool notify) {
    const bool changed = code != language_;
    language_ = code;
    if (changed && notify) NotificationCenter::getInstance().post(events::kLanguageChanged, language_);
}

std::string LanguageManager::getTranslatedStringForLanguage(std::string_view language, std::string_view key,
                                                            const FormatArguments& arguments) const {
    if (!json::has(table_, key)) return std::string(key);
    std::string format = json::asString(json::member(table_, key, language));
    if (format.empty()) format = json::asString(json::member(table_, key, kFallbackLanguage));
    return fill(format, arguments).substr(0, kMaxTextLength);
}

int LanguageManager::countSubstring(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

}  // namespace marevane
