/*
 * Writes authored curves into a tree of objects and tells when the next event comes. AddCurve and
 * AddEvent fill the clip, FindTargets turns the binding paths into objects, and Sample evaluates
 * each curve and hands the value to its setter. Targets and bindings are matched by index.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace wd {

namespace {
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream ss(path);
    std::string name;
    // Empty names are dropped: "" gives an empty path, for which FindDescendant returns the root
    // itself, and "Body//Shadow" equals "Body/Shadow".
    while (std::getline(ss, name, '/'))
        if (!name.empty()) names.push_back(name);
    return names;
}

SceneObject* FindDescendant(SceneObject& root, const std::vector<std::string>& path) {
    SceneObject* at = &root;
    for (const std::string& name : path) {
        at = at->FindChild(name);
        if (!at) return nullptr;
    }
    return at;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

AnimationClip& AnimationClip::AddCurve(const std::string& path, Setter setter,
                                       AnimationCurve curve) {
    bindings_.push_back({SplitPath(path), std::move(setter), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    Event event{Clamp(time, 0, length_), std::move(name)};
    auto later = [](const Event& a, const Event& b) { return a.time < b.time; };
    // upper_bound places the event after those at the same time, so they fire in the order they
    // were added.
    events_.insert(std::upper_bound(events_.begin(), events_.end(), event, later),
                   std::move(event));
    return *this;
}

AnimationClip::Targets AnimationClip::FindTargets(SceneObject& animated) const {
    Targets targets;
    targets.reserve(bindings_.size());
    for (const Binding& b : bindings_) targets.emplace_back(FindDescendant(animated, b.path));
    return targets;
}

void AnimationClip::Sample(SceneObject& animated, Targets& targets, float time) const {
    const size_t count = bindings_.size();
    // Only the count is compared. A list found for another clip with as many bindings would be
    // used as it is, so callers must find targets anew when they change clips.
    if (targets.size() != count) targets = FindTargets(animated);
    // Counted once: the setters are out of sight of the compiler, which would otherwise
    // measure the vector again after every one. Nothing they do changes a clip.
    for (size_t i = 0; i < count; ++i) {
        const Binding& binding = bindings_[i];
        SceneObject* target = targets[i].Get();
        if (!target) {
            // Stored back, so a child created later is picked up; a path that leads nowhere is
            // searched again at every call.
            targets[i] = FindDescendant(animated, binding.path);
            target = targets[i].Get();
            if (!target) continue;
        }
        binding.setter(*target, binding.curve.Evaluate(time));
    }
}

void AnimationClip::Sample(SceneObject& animated, float time) const {
    for (const Binding& b : bindings_) {
        if (SceneObject* target = FindDescendant(animated, b.path))
            b.setter(*target, b.curve.Evaluate(time));
    }
}

double AnimationClip::NextEventAfter(double time, bool looping) const {
    const bool loops = looping && length_ > 0;
    // With a length of 2 and one event at 0.5, time 2.7 lies in pass 1, whose event at 2.5 is
    // over, so pass 2 gives 4.5.
    const long first = loops ? std::max(0L, static_cast<long>(std::floor(time / length_))) : 0;
    // A pass may end with no event after `time`; then the next pass's first one comes.
    for (long pass = first; pass <= first + (loops ? 1 : 0); ++pass) {
        const double start = static_cast<double>(pass) * length_;
        for (const Event& e : events_)
            if (const double at = start + e.time; at > time) return at;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace wd
