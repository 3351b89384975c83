#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <json/value.h>

#include "engine/core/Singleton.h"

namespace marevane {

/// What a printf format is filled with. Texts are copies, so a list may be kept.
using FormatArguments = std::vector<std::variant<long long, double, std::string>>;

/// The string table, "multilanguage.json": printf formats by key and language.
class LanguageManager : public engine::Singleton<LanguageManager> {
public:
    LanguageManager();

    /// At first the device's, in two letters.
    const std::string& getLanguage() const { return language_; }
    /// With `notify`, a change is announced by `events::kLanguageChanged`.
    void setLanguage(const std::string& code, bool notify);

    /// English stands in for a missing language, and the key itself for a missing key. At most 1023 bytes.
    std::string getTranslatedStringForLanguage(std::string_view language, std::string_view key,
                                               const FormatArguments& arguments) const;
    template <class... Args>
    std::string getTranslatedStringForLanguage(std::string_view language, std::string_view key,
                                               const Args&... arguments) const {
        return getTranslatedStringForLanguage(language, key, FormatArguments{arguments...});
    }

    /// In the current language. Takes the arguments one by one, or as `FormatArguments`.
    template <class... Args>
    std::string getTranslatedString(std::string_view key, const Args&... arguments) const {
        return getTranslatedStringForLanguage(language_, key, arguments...);
    }

    /// Occurrences that do not overlap; 0 for an empty part.
    static int countSubstring(std::string_view text, std::string_view part);

private:
    std::string language_;
    Json::Value table_;
};

}  // namespace marevane
