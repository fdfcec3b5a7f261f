// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <utility>

// Lookups in small constant tables of pairs (a key and its code, a key and its name), either
// way round; the first matching row answers.
namespace platform {

template <typename First, typename Second, std::size_t N, typename Value>
constexpr Second secondOf(const std::pair<First, Second> (&table)[N], const Value& first, Second missing)
{
    for (const auto& row : table) {
        if (row.first == first) return row.second;
    }
    return missing;
}

template <typename First, typename Second, std::size_t N, typename Value>
constexpr First firstOf(const std::pair<First, Second> (&table)[N], const Value& second, First missing)
{
    for (const auto& row : table) {
        if (second == row.second) return row.first;
    }
    return missing;
}

// True when row i of the table names enumerator i, for every enumerator before `count`.
template <typename Enum, std::size_t N>
constexpr bool inEnumerationOrder(const std::pair<Enum, const char*> (&table)[N], Enum count)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].first) != i) return false;
    }
    return N == static_cast<std::size_t>(count);
}

} // namespace platform
