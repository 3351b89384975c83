/*
 * Counts ended races and their metres, first until an advert should be loaded and then until it
 * may be displayed. Both totals run on from the first phase into the second and are cleared on
 * display.
 */
#pragma once

namespace marevane {

/// Spaces the interstitial adverts by races ended and metres driven.
class AdPacing {
public:
    enum class Step { None, Load, Display };

    Step countRaceEnd(int metres, bool mayDisplay) {
        ++adGames_;
        adDistance_ += metres;
        // Three races of 100 metres return None, Load and, if allowed, Display.
        if (interstitialLoaded_) {
            if (!mayDisplay || (adGames_ < kGamesToDisplay && adDistance_ < kMetresToDisplay))
                return Step::None;
            *this = {};
            return Step::Display;
        }
        interstitialLoaded_ = adGames_ >= kGamesToLoad || adDistance_ >= kMetresToLoad;
        return interstitialLoaded_ ? Step::Load : Step::None;
    }

private:
    static constexpr int kGamesToLoad = 2;
    static constexpr int kMetresToLoad = 1000;
    static constexpr int kGamesToDisplay = 3;
    static constexpr int kMetresToDisplay = 2000;

    int adGames_ = 0;
    int adDistance_ = 0;
    bool interstitialLoaded_ = false;
};

}  // namespace marevane
