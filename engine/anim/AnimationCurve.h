#pragma once
// A keyframed curve: a value over time, Hermite-interpolated between keys by their
// tangents (slopes in value per second). Before the first key and after the last the curve
// holds that key's value. A segment whose left key's out-tangent or right key's in-tangent
// is kConstant holds the left value until the right key (a step: sprite frames, switches).
#include <limits>
#include <vector>

namespace wd {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The tangent that makes a segment a step.
    static constexpr float kConstant = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), starting and ending at rest (flat tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The same value at every time.
    static AnimationCurve Constant(float value);

    /// Adds a key, kept in time order (a key at an existing time goes after it, which makes
    /// a jump). Returns the curve so keys can be chained.
    AnimationCurve& AddKey(Key key);
    AnimationCurve& AddKey(float time, float value, float inTangent = 0, float outTangent = 0) {
        return AddKey(Key{time, value, inTangent, outTangent});
    }

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace wd
