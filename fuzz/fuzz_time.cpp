// The save's time arithmetic on any numbers a store can hold: the first-launch time and the
// elapsed time of the start-up line are formatted without recursing or overflowing, every
// field of a formatted date lies in its range, and a time written in decimal reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/data/ClockTicks.h"

namespace {

using wd::fuzz::Require;
using wd::game::ClockTicks;

int Field(const std::string& text, size_t at, size_t width) {
    return std::stoi(text.substr(at, width));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::int64_t from = input.ConsumeIntegral<std::int64_t>();
    const std::int64_t to = input.ConsumeIntegral<std::int64_t>();
    const std::string pattern = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::int64_t elapsed = ClockTicks::Between(from, to);
    const __int128 exact = static_cast<__int128>(to) - from;
    Require(exact > ClockTicks::kHighest  ? elapsed == ClockTicks::kHighest
            : exact < ClockTicks::kLowest ? elapsed == ClockTicks::kLowest
                                          : elapsed == static_cast<std::int64_t>(exact),
            "the elapsed time is exact, or held at the end of the range it leaves");

    ClockTicks::Format(from, pattern);
    for (std::int64_t ticks : {from, elapsed}) {
        const std::string date = ClockTicks::Format(ticks, "yyyy/MM/dd HH:mm:ss");
        const size_t sign = ticks < 0 ? 1 : 0;
        Require(date.size() >= sign + 19, "a date has every field");
        const size_t at = date.size() - 14;  // the year may have more than four digits
        Require(Field(date, at, 2) >= 1 && Field(date, at, 2) <= 12, "the month lies in 1..12");
        Require(Field(date, at + 3, 2) >= 1 && Field(date, at + 3, 2) <= 31,
                "the day lies in 1..31");
        Require(Field(date, at + 6, 2) < 24 && Field(date, at + 9, 2) < 60 &&
                    Field(date, at + 12, 2) < 60,
                "the time of day lies in its range");
    }
    Require(ClockTicks::Parse(std::to_string(from)) == from,
            "a time written in decimal reads back");
    if (const auto parsed = ClockTicks::Parse(text))
        Require(std::to_string(*parsed) == text || text.front() == '0' || text.rfind("-0", 0) == 0,
                "only a decimal number reads as a time");
    return 0;
}
