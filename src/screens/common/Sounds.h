#pragma once

#include "framework/services/AudioManager.h"

namespace marevane {

/// A button.
inline void playClick() {
    playSound("fx_click_1.wav", 0.5f);
}

/// A way back.
inline void playBack() {
    playSound("fx_click_2.wav", 0.25f);
}

/// A slide.
inline void playWhoosh() {
    playSound("fx_whoosh.wav", 0.25f);
}

}  // namespace marevane
