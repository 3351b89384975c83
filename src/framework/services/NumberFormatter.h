#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/data/SaveData.h"

namespace marevane {

/// Writes numbers with the separators of the saved language, and large ones with a unit name.
class NumberFormatter : public engine::Object {
public:
    struct Style {
        bool abbreviationNames = false;     ///< Long unit names are "mil." and the like,
        bool cookieNames = false;           ///< or else plurals.
        bool wholeWithoutDecimals = false;  ///< 3 for 3.00.
        bool trimZeros = false;             ///< 3.5 for 3.50.
        bool smallWithoutDecimals = false;  ///< Only abbreviated numbers have decimals.
        int decimals = 2;                   ///< Cut, not rounded. More than six show as none.
        int power = 3;                      ///< Numbers from 10 to this power on are abbreviated.
    };

    static engine::Ref<NumberFormatter> create() { return engine::make<NumberFormatter>(); }
    bool init() override;

    void resetToDefault();
    /// Takes both modes from the saved settings, unless one has been set here.
    void reloadSettings();
    void setDisplayMode(DisplayMode mode);
    void setUnitsMode(UnitsMode mode);

    /// Full or abbreviated, as the modes say. Beyond the last unit name the number in front of it grows.
    std::string getDisplayStringForNumber(long long number) const;
    std::string getDisplayStringForNumber(double number) const;

    static std::string getLocalizedAndFormattedNumber(long long number);
    /// Rounded to a whole number.
    static std::string getLocalizedAndFormattedNumber(double number);
    std::string getLocalizedAndFormattedNumber(double number, int decimals) const;

    static std::string getLocalizedThousandsSeparator();
    static std::string getLocalizedDecimalsSeparator();
    static bool isZero(char digit) { return digit == '0'; }

    Style style;

private:
    std::string display(double number, const std::string& fullForm) const;
    std::string unitName(std::size_t index) const;

    DisplayMode displayMode_ = DisplayMode::Full;
    UnitsMode unitsMode_ = UnitsMode::Short;
    bool modesFixed_ = false;
};

}  // namespace marevane
