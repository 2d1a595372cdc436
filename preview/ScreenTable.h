#pragma once

#include "ScreenId.h"

#include <cstddef>

// Tables keyed by screen: every row names its screen in a member `nScreen`.

// True when the table holds one row per screen, in screen order; a table that must cover every
// screen says so with static_assert(OneRowPerScreen(table)).
template <typename Row, std::size_t N>
constexpr bool OneRowPerScreen(const Row (&rows)[N])
{
    if (N != std::size_t(kScreenCount))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].nScreen != int(i))
            return false;
    }
    return true;
}

// The row of `nScreen`, nullptr when the table has none (a value outside the screens has none).
template <typename Row, std::size_t N>
constexpr const Row* ScreenRow(const Row (&rows)[N], int nScreen)
{
    for (const Row& row : rows) {
        if (row.nScreen == nScreen)
            return &row;
    }
    return nullptr;
}
