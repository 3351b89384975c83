#pragma once

#include <concepts>
#include <string>

#include "engine/graphics/Label.h"

namespace marevane {

template <class T>
concept Steppable = std::same_as<T, int> || std::same_as<T, float>;

/// A row, half a screen wide, for adjusting one value on screen. An int or a float steps within its bounds,
/// a bool toggles, and a string or a char only shows.
template <class T>
class TestField : public engine::Node {
public:
    static engine::Ref<TestField> create(T value, std::string key, std::string name, T min, T max, T step);
    /// Numbers step by 1 or 0.1, and go no lower than that.
    static engine::Ref<TestField> create(T value, std::string key, std::string name);
    /// No lower than 1.
    static engine::Ref<TestField> create(T value, std::string key, std::string name,
                                         T step) requires Steppable<T>;

    TestField(T value, std::string key, std::string name, T min, T max, T step);
    bool init() override;

    /// The "+" button.
    void field_p_callback(engine::Object* sender);
    /// The "-" button.
    void field_l_callback(engine::Object* sender);

    std::string key;
    std::string name;
    T value;
    engine::Ref<engine::Label> label;
    T min;
    T max;  ///< 0 for no upper bound.
    T step;

private:
    void take(T newValue);
};

}  // namespace marevane
