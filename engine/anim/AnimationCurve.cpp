/*
 * Evaluates keyframed curves: Evaluate finds the keys on either side of a time by binary search,
 * and Hermite blends them. The search needs keys_ sorted by time, which the constructor and AddKey
 * both see to.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace wd {

namespace {
bool Earlier(const AnimationCurve::Key& a, const AnimationCurve::Key& b) { return a.time < b.time; }

float Hermite(const AnimationCurve::Key& k0, const AnimationCurve::Key& k1, float time) {
    const float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    // Tested before the blend, where an infinite tangent would spoil the sum.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor span. Keys (0, 0)
    // and (2, 10) with flat tangents give at time 0.5: s = 0.25, h01 = 0.15625, value 1.5625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, which decides the direction of a
    // jump.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve& AnimationCurve::AddKey(Key key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
    return *this;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    // Times left after this lie between the end keys, so next and next - 1 both exist.
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the segment runs from the key before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Key{time, 0, 0, 0}, Earlier);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace wd
