/*
 * Builds an on-screen row with a minus button, a plus button and a label showing the name and
 * value between them. Both buttons work out a candidate value, and one that passes the bounds goes
 * through take(), which stores it and rewrites the label, so the two stay in step. What a tap does
 * is chosen at compile time from the type; for a string or a char it does nothing.
 */
#include "screens/debug/TestField.h"

#include <limits>

#include <fmt/core.h>

#include "engine/app/Director.h"
#include "framework/Look.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kSignSize = 100;
constexpr float kValueSize = 50;

template <class T>
std::string toText(const T& value) {
    // Six significant digits hide the rounding that repeated steps leave behind: 0.70000005 reads
    // 0.7.
    if constexpr (std::same_as<T, float>) return fmt::format("{:g}", value);
    if constexpr (std::same_as<T, bool>) return value ? "1" : "0";
    return fmt::format("{}", value);
}

/// Wide enough that a step past the end of `T` is seen, and refused.
template <class T>
using Wide = std::conditional_t<std::same_as<T, int>, long long, T>;

}  // namespace

template <class T>
Ref<TestField<T>> TestField<T>::create(T value, std::string key, std::string name, T min, T max, T step) {
    return make<TestField>(std::move(value), std::move(key), std::move(name), std::move(min), std::move(max),
                           std::move(step));
}

template <class T>
Ref<TestField<T>> TestField<T>::create(T value, std::string key, std::string name) {
    T unit{};
    // Left at zero for numbers, which field_p_callback() takes as no upper bound.
    T max{};
    if constexpr (std::same_as<T, int>) unit = 1;
    if constexpr (std::same_as<T, float>) unit = 0.1f;
    if constexpr (std::same_as<T, char>) unit = max = ' ';
    return create(std::move(value), std::move(key), std::move(name), unit, max, unit);
}

template <class T>
Ref<TestField<T>> TestField<T>::create(T value, std::string key, std::string name,
                                       T step) requires Steppable<T> {
    // With a step of 5, a value of 10 goes down to 5 and stays there, since 0 is below the minimum
    // of 1.
    return create(value, std::move(key), std::move(name), T{1}, T{}, step);
}

template <class T>
TestField<T>::TestField(T value, std::string key, std::string name, T min, T max, T step)
    : key(std::move(key)),
      name(std::move(name)),
      value(std::move(value)),
      min(std::move(min)),
      max(std::move(max)),
      step(std::move(step)) {}

template <class T>
bool TestField<T>::init() {
    const float width = visibleCenter().x;
    const auto minus =
        MenuItem::createWithNode(makeLabel("-", kSignSize), onTap(this, &TestField::field_l_callback));
    const auto plus =
        MenuItem::createWithNode(makeLabel("+", kSignSize), onTap(this, &TestField::field_p_callback));
    add(Menu::create({at({minus->getWidth(), 0}, minus), at({width - plus->getWidth(), 0}, plus)}));

    label = add(at({width / 2, 0}, makeLabel("", kValueSize)));
    // Fills the label before its height is read for the row. The starting value is shown as given,
    // without a check against the bounds.
    take(value);
    setContentSize({width, label->getHeight()});
    return true;
}

template <class T>
void TestField<T>::field_p_callback(Object* /*sender*/) {
    if constexpr (Steppable<T>) {
        const Wide<T> next = Wide<T>{value} + step;
        // A step that would overshoot is dropped, not shortened: at 9 with a maximum of 10 and a
        // step of 5, the value stays 9. For an int at 2147483647, the wider sum 2147483648 fails
        // the comparison instead of overflowing.
        if (next <= (max == 0 ? std::numeric_limits<T>::max() : max)) take(static_cast<T>(next));
    } else if constexpr (std::same_as<T, bool>) {
        take(!value);
    }
}

template <class T>
void TestField<T>::field_l_callback(Object* /*sender*/) {
    if constexpr (Steppable<T>) {
        const Wide<T> next = Wide<T>{value} - step;
        if (next >= min) take(static_cast<T>(next));
    } else if constexpr (std::same_as<T, bool>) {
        take(!value);
    }
}

template <class T>
void TestField<T>::take(T newValue) {
    value = std::move(newValue);
    label->setString(name + ": " + toText(value));
}

// The template's bodies are in this source file, so other sources can link only the types
// instantiated here. A new type needs its own line, and toText() must be able to format it.
template class TestField<int>;
template class TestField<float>;
template class TestField<bool>;
template class TestField<std::string>;
template class TestField<char>;

}  // namespace marevane
