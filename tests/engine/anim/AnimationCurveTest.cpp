/*
 * Checks the value a curve gives at a time, from a table of curves, times and expected values run
 * through one parameterised test. The curves are shared constants, chosen so that the expected
 * values can be worked out by hand. Between them the cases cover interpolation, clamping outside
 * the keys, steps, jumps and a curve without keys.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace wd {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

void PrintTo(const CurveCase& k, std::ostream* os) { *os << k.what; }

class AnimationCurveCases : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveCases, Evaluates) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

// Flat ends from 0 to 1: the smoothstep 3s² − 2s³.
const AnimationCurve kEase = AnimationCurve::EaseInOut(0, 0, 1, 1);
// Both ends at 0 with slopes +1 and -1: Hermite gives s − s².
const AnimationCurve kHump({{0, 0, 0, 1}, {1, 0, -1, 0}});
// Keys given out of order, over two seconds and a value span of 4.
const AnimationCurve kUnsorted({{2, 4, 2, 2}, {0, 0, 2, 2}});
// The constant tangent leaving the first key holds 1 right up to the second key, whose own value 3
// counts from time 1 on.
const AnimationCurve kStep({{0, 1, 0, AnimationCurve::kConstant}, {1, 3, 0, 0}});
// Two keys share time 1, a segment of no length; the one added later gives the value there.
const AnimationCurve kJump = AnimationCurve().AddKey(0, 0).AddKey(1, 0).AddKey(1, 5).AddKey(2, 5);

// The quarter of the ease is 3/16 − 2/64 = 0.15625, the hump at 0.2 is 0.2 − 0.04 = 0.16, and the
// linear curve at 2.5 is three quarters of the way from 10 to 20.
INSTANTIATE_TEST_SUITE_P(
    Hermite, AnimationCurveCases,
    ::testing::Values(CurveCase{"ease at the middle", kEase, 0.5f, 0.5f},
                      CurveCase{"ease at a quarter", kEase, 0.25f, 0.15625f},
                      CurveCase{"tangents shape the hump", kHump, 0.5f, 0.25f},
                      CurveCase{"tangents shape the hump, off centre", kHump, 0.2f, 0.16f},
                      CurveCase{"keys sorted by time", kUnsorted, 1.0f, 2.0f},
                      CurveCase{"linear helper", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
                      CurveCase{"clamped before the first key",
                                AnimationCurve::Linear(1, 10, 3, 20), -5.0f, 10.0f},
                      CurveCase{"clamped after the last key", kHump, 7.0f, 0.0f},
                      CurveCase{"clamped after the last key, rising", kEase, 1.5f, 1.0f},
                      CurveCase{"step holds the left value", kStep, 0.999f, 1.0f},
                      CurveCase{"step reaches the right key at its time", kStep, 1.0f, 3.0f},
                      CurveCase{"two keys at one time jump", kJump, 1.0f, 5.0f},
                      CurveCase{"before the jump", kJump, 0.9f, 0.0f},
                      CurveCase{"constant", AnimationCurve::Constant(0.7f), 123.0f, 0.7f},
                      CurveCase{"no keys", AnimationCurve(), 0.5f, 0.0f}));

}  // namespace
}  // namespace wd
