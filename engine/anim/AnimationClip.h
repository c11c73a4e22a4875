#pragma once
// An animation clip: a length in seconds, curves that drive properties of the animated
// object and its descendants, and events at times that call a named handler on the
// animated object's components (see AnimationEventReceiver.h). Clips are authored once and
// shared by every animator that plays them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"

namespace wd {

class SceneObject;

class AnimationClip {
public:
    /// Writes one curve value into an object (see TransformSetters.h; the render module
    /// adds sprite colour and frame setters of the same shape).
    using Setter = std::function<void(SceneObject& target, float value)>;

    struct Binding {
        /// Names from the animated object down to the target, e.g. {"Body", "Shadow"};
        /// empty for the animated object itself.
        std::vector<std::string> path;
        Setter setter;
        AnimationCurve curve;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// `loop` is the default for states that play the clip and do not say otherwise.
    AnimationClip(std::string name, float length, bool loop = false);

    /// Drives a property of the descendant at `path` ("Body/Shadow"; "" for the animated
    /// object itself). Returns the clip so bindings can be chained.
    AnimationClip& AddCurve(const std::string& path, Setter setter, AnimationCurve curve);
    /// Calls the handler `name` when playback passes `time` (clamped into the clip).
    AnimationClip& AddEvent(float time, std::string name);

    /// The objects the bindings animate, found under `animated` by their paths (one entry a
    /// binding, null where the path leads nowhere). Animators keep them between frames.
    using Targets = std::vector<Ref<SceneObject>>;
    Targets FindTargets(SceneObject& animated) const;

    /// Applies every curve at clip time `time` (already wrapped or clamped into the clip).
    /// Bindings whose target is missing are passed over.
    void Sample(SceneObject& animated, float time) const;
    /// The same on targets found before; a target that is gone (or was never there) is
    /// looked for again.
    void Sample(SceneObject& animated, Targets& targets, float time) const;

    /// Calls `fire` for every event that playback passes when it moves from clip time
    /// `from` (exclusive) to `to` (inclusive), in playback order; times count up through
    /// the loops of a looping clip (2.5 × length is halfway through the third pass). A
    /// negative `from` includes the events at time 0. Stops early when `fire` returns false.
    /// (A template: animators call it every frame, and a std::function would allocate.)
    template <class Fire>
    void ForEachEventPassed(double from, double to, bool looping, Fire&& fire) const {
        if (events_.empty() || to <= from) return;
        const bool loops = looping && length_ > 0;
        // Pass k of a looping clip starts at k × length; a one-shot clip has only pass 0.
        const long first = loops ? std::max(0L, static_cast<long>(std::floor(from / length_))) : 0;
        const long last = loops ? static_cast<long>(std::floor(to / length_)) : 0;
        for (long pass = first; pass <= last; ++pass) {
            const double start = static_cast<double>(pass) * length_;
            for (const Event& e : events_) {
                const double at = start + e.time;
                if (at > from && at <= to && !fire(e)) return;
            }
        }
    }

    /// The clip time of the first event after `time`, counted as ForEachEventPassed counts
    /// (so that an event is passed exactly when the time reaches this); infinity if none.
    double NextEventAfter(double time, bool looping) const;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Binding>& bindings() const { return bindings_; }
    const std::vector<Event>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Binding> bindings_;
    std::vector<Event> events_;  // in time order
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace wd
