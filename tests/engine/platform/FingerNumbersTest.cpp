// Fingers numbered as phones number them, whatever ids the platform gives: the lowest free
// number for each new finger, the same number while it stays down.
#include <gtest/gtest.h>

#include "engine/platform/FingerNumbers.h"

namespace wd::test {
namespace {

TEST(FingerNumbers, EachNewFingerTakesTheLowestFreeNumber) {
    struct Step {
        char action;  // 'd' down (Take), 'u' up (Release)
        std::int64_t id;
        int number;  // what Take gives, or what Find gives after the release
    };
    // Platform ids are large and arbitrary (the browser's, SDL's).
    const Step steps[] = {
        {'d', 9001, 0}, {'d', 42, 1},    {'d', 9001, 0},  // the same finger keeps its number
        {'d', -7, 2},   {'u', 9001, -1},                  // lifted: its number is free again
        {'d', 5, 0},    {'d', 6, 3},     {'u', 42, -1},  {'d', 77, 1},
    };
    FingerNumbers fingers;
    for (const Step& s : steps) {
        if (s.action == 'd') {
            EXPECT_EQ(fingers.Take(s.id), s.number) << "finger " << s.id;
            EXPECT_EQ(fingers.Find(s.id), s.number);
        } else {
            fingers.Release(s.id);
            EXPECT_EQ(fingers.Find(s.id), s.number) << "finger " << s.id;
        }
    }
}

}  // namespace
}  // namespace wd::test
