#pragma once
// Points in time as the save keeps them: ticks of 100 nanoseconds since 0001-01-01 00:00:00
// of the proleptic Gregorian calendar, on the local clock.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace wd::game {

class ClockTicks {
public:
    static constexpr std::int64_t kPerSecond = 10'000'000;
    static constexpr std::int64_t kPerDay = kPerSecond * 86400;
    static constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

    /// The local clock now.
    static std::int64_t NowLocal();
    /// `ticks` written with a pattern of yyyy, MM, dd, HH, mm and ss; other characters stand as
    /// they are. Negative ticks are written as "-" and the pattern of their distance from 0
    /// (the lowest, which has no positive twin, as the highest).
    static std::string Format(std::int64_t ticks, std::string_view pattern);
    /// `to` - `from`, held at kLowest or kHighest where the difference leaves 64 bits (a stored
    /// first launch can hold any number).
    static std::int64_t Between(std::int64_t from, std::int64_t to);
    /// A decimal 64-bit integer, nothing around it; nullopt otherwise.
    static std::optional<std::int64_t> Parse(std::string_view text);
};

}  // namespace wd::game
