/*
 * Converts between the engine's UTF-8 and Java's UTF-16 by decoding to whole characters in
 * between. Characters from U+10000 up take a surrogate pair in UTF-16, so one direction splits
 * them and the other joins them.
 */
#include "android/JniText.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace marevane::android {

namespace {

constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

bool isSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateMask) == kind;
}

}  // namespace

jstring toJavaString(JNIEnv& env, std::string_view utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size() + 1);  // Never a null buffer, not even for the empty text.
    for (const char32_t character : engine::decodeUtf8(utf8)) {
        if (character < kFirstPairedCharacter) {
            units.push_back(character);
        } else {
            // U+1F600 has the offset 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            const char32_t offset = character - kFirstPairedCharacter;
            units.push_back(kHighSurrogate | offset >> kSurrogateBits);
            units.push_back(kLowSurrogate | (offset & kSurrogateMask));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = isSurrogate(unit, kHighSurrogate);
        if (high && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            // The `++i` consumes the low half as well, or the next round would take it for a stray
            // one.
            const char32_t offset = (unit & kSurrogateMask) << kSurrogateBits | (units[++i] & kSurrogateMask);
            characters += kFirstPairedCharacter + offset;
        } else {
            // A half without its partner, such as a high one at the end, has no UTF-8 form.
            characters += high || isSurrogate(unit, kLowSurrogate) ? engine::kReplacementCharacter : unit;
        }
    }
    return engine::encodeUtf8(characters);
}

}  // namespace marevane::android
