#pragma once

#include <cstdint>
#include <limits>

// Theme ini integers are used as they stand, so layout arithmetic on them must
// give what the handset's 32-bit platform gives: two's-complement results that
// wrap, never undefined behaviour. Every sum, difference or product that can
// hold a theme value goes through these.

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

template <typename... More>
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b, std::int32_t c, More... more)
{
    return WrapAdd(WrapAdd(a, b), c, more...);
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}

constexpr std::int32_t WrapNeg(std::int32_t a)
{
    return std::int32_t(0u - std::uint32_t(a));
}

// Truncates toward zero; the one overflowing quotient, INT32_MIN / -1, wraps to
// INT32_MIN, and a zero divisor (which the layout never passes) gives 0.
constexpr std::int32_t WrapDiv(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return 0;
    if (b == -1)
        return WrapNeg(a);
    return a / b;
}

static_assert(WrapAdd(std::numeric_limits<std::int32_t>::max(), 1) == std::numeric_limits<std::int32_t>::min());
static_assert(WrapNeg(std::numeric_limits<std::int32_t>::min()) == std::numeric_limits<std::int32_t>::min());
static_assert(WrapMul(65536, 65536) == 0);
static_assert(WrapDiv(std::numeric_limits<std::int32_t>::min(), -1) == std::numeric_limits<std::int32_t>::min());
