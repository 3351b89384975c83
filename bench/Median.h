/*
 * Finds the median of a non-empty list by partly sorting a copy; {4, 1, 3, 2} gives 3.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace marevane::test {

inline double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace marevane::test
