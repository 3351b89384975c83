/*
 * Damages JSON while keeping it JSON. garbleJson() parses the text, lets spoil() walk down a
 * random path one to six times, and writes the result back. A text that holds JSON of its own goes
 * through garbleJson() again, so the two functions call each other.
 */
#include "monkey/Garble.h"

#include <json/value.h>

#include "framework/data/Json.h"

namespace marevane::test {
namespace {

Json::Value nonsense(Dice& dice) {
    if (dice.chance(0.3f)) return awkwardText(dice);
    // Each choice is wrapped in an array to make it a complete document; [0] takes the bare value
    // out again.
    return json::parse(dice.pick({"[null]", "[true]", "[false]", "[0]", "[-1]", "[1]", "[9999]", "[0.5]",
                                  "[2147483647]", "[-2147483648]", "[1e30]", "[-1e300]", "[[]]", "[{}]",
                                  "[[null, 3, \"x\", []]]", "[{\"\": {}}]"}))[0];
}

void spoil(Json::Value& value, Dice& dice) {
    constexpr float kGoDeeper = 0.9f;
    // None of the awkward texts starts with a brace, so they are not parsed here.
    if (value.isString() && value.asString().starts_with('{') && dice.chance(kGoDeeper)) {
        value = garbleJson(value.asString(), dice);
    } else if (value.isArray() && !value.empty() && dice.chance(kGoDeeper)) {
        spoil(value[dice.whole(0, static_cast<int>(value.size()) - 1)], dice);
    } else if (value.isObject() && !value.empty() && dice.chance(kGoDeeper)) {
        const std::string key = dice.pick(value.getMemberNames());
        // This round then changes nothing.
        if (key == "coins") return;
        // For other keys, an object is replaced whole with a chance of 0.1, loses the member with
        // 0.9 * 0.1 = 0.09, and has it spoilt further with 0.81.
        dice.chance(0.1f) ? value.removeMember(key) : spoil(value[key], dice);
    } else {
        value = nonsense(dice);
    }
}

}  // namespace

std::string awkwardText(Dice& dice) {
    return dice.pick<std::string>({"", " ", "0", "-1", "true", "99999999999999999999", "nan", "%s%n%d{}{0}",
                                   "../../x?y=#", "\"\\\n\t", "\xFF\xFE\xC3", "Zoë 月面車 🚀",
                                   std::string(300, 'W')});
}

std::string garbleJson(const std::string& text, Dice& dice) {
    Json::Value document = json::parse(text);
    for (int left = dice.whole(1, 6); left > 0; --left) spoil(document, dice);
    return json::write(document);
}

}  // namespace marevane::test
