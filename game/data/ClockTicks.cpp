/*
 * Converts between the system clock, tick counts and text with integer arithmetic throughout.
 * NowLocal builds a count from the Unix clock and the zone offset; Format splits one into a day
 * number, which CivilFromDays turns into a date, and a second of the day. Between and Parse deal
 * with out-of-range or malformed values without throwing.
 */
#include "game/data/ClockTicks.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace wd::game {
namespace {

/// Days from 1970-01-01 to 0001-01-01.
constexpr std::int64_t kUnixEpochDay = 719162;

struct Civil {
    std::int64_t year;
    int month, day;
};

/// The calendar date `days` after 0001-01-01 (Howard Hinnant's civil_from_days).
Civil CivilFromDays(std::int64_t days) {
    // Counts from 0000-03-01 instead, so that a leap day falls at the end of its year. Day 0 gives
    // z = 306, hence doy 306, mp 10, day 1, month 1, and the year moves from 0 to 1 because
    // January belongs to the previous March-based year.
    const std::int64_t z = days - kUnixEpochDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string Digits(std::int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

}  // namespace

std::int64_t ClockTicks::NowLocal() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // One microsecond is ten ticks.
    const std::int64_t sinceUnix = duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
    // tm_gmtoff is in seconds east of UTC, so adding it moves the UTC count onto the local clock.
    return sinceUnix + static_cast<std::int64_t>(local.tm_gmtoff) * kPerSecond +
           kUnixEpochDay * kPerDay;
}

std::string ClockTicks::Format(std::int64_t ticks, std::string_view pattern) {
    // The lowest tick count has no positive twin: it is written as the highest one.
    if (ticks < 0) return "-" + Format(ticks == kLowest ? kHighest : -ticks, pattern);
    const Civil date = CivilFromDays(ticks / kPerDay);
    const std::int64_t secondOfDay = ticks % kPerDay / kPerSecond;
    // Matching is case-sensitive, which keeps MM (month) apart from mm (minute).
    const struct {
        std::string_view token;
        std::string text;
    } fields[] = {{"yyyy", Digits(date.year, 4)},
                  {"MM", Digits(date.month, 2)},
                  {"dd", Digits(date.day, 2)},
                  {"HH", Digits(secondOfDay / 3600, 2)},
                  {"mm", Digits(secondOfDay / 60 % 60, 2)},
                  {"ss", Digits(secondOfDay % 60, 2)}};
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        bool matched = false;
        for (const auto& field : fields) {
            if (pattern.substr(i, field.token.size()) == field.token) {
                out += field.text;
                i += field.token.size();
                matched = true;
                break;
            }
        }
        // Copying one character here also keeps the loop moving when no token matches.
        if (!matched) out += pattern[i++];
    }
    return out;
}

std::int64_t ClockTicks::Between(std::int64_t from, std::int64_t to) {
    std::int64_t elapsed = 0;
    if (!__builtin_sub_overflow(to, from, &elapsed)) return elapsed;
    // A difference overflows only when the operands have opposite signs, so their order tells
    // which limit was passed.
    return to < from ? kLowest : kHighest;
}

std::optional<std::int64_t> ClockTicks::Parse(std::string_view text) {
    std::int64_t value = 0;
    // from_chars takes a leading minus but neither a plus nor spaces; the end test rejects
    // trailing text such as "12x".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace wd::game
