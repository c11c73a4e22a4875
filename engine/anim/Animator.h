#pragma once
// The animator: plays an AnimatorController on its object. Each frame, in the engine's
// animation phase (see AnimatorSystem), an enabled animator that is active in the hierarchy:
//   1. advances the current state by deltaTime × speed × the state's speed;
//   2. takes at most one transition: those from any state first, then the current state's,
//      in the order they were added. Taking one fires the old clip's events passed this
//      frame, resets the triggers it tested, runs the old state's StateExit, then enters the
//      new state at time 0: its clear-on-entry triggers are reset, then its StateEnter runs;
//   3. runs StateTick of the current state's behaviours;
//   4. applies the current clip's curves and fires the clip events passed this frame.
// At its first frame (and the first frame after Rebind) it enters the default state
// instead of steps 1 and 2. A disabled animator keeps its parameters but neither advances
// nor ticks its behaviours. A step stops early when a behaviour or an event handler
// disables, deactivates, destroys or rebinds the animator.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace wd {

class AnimationEventReceiver;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerRef controller);

    /// Plays another controller: parameters back to its defaults, new behaviours, and the
    /// default state entered at the next frame.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return controller_; }
    /// The behaviours of type T on every state of the controller: the instances the states
    /// run.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& state : behaviours_)
            for (const auto& behaviour : state)
                if (auto* t = dynamic_cast<T*>(behaviour.get())) found.push_back(t);
        return found;
    }

    /// Playback speed of every state, and of their progress.
    float speed = 1;

    // Parameters. An unknown name (or one of another kind) is ignored, and reads as the
    // default, with one warning per name on stderr.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    /// Sets a trigger; it stays set until a transition that tests it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;

    /// Back to the default state at time 0, entered afresh at the next frame (its
    /// StateEnter runs again; the state left gets no StateExit). Parameters, speed and the
    /// behaviours with their fields stay as they are.
    void Rebind();

    /// The current state; an empty name before the animator has entered one.
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInState(const std::string& name) const;
    /// Empty before the animator has entered a state.
    const std::string& currentStateName() const;

    void OnShown() override;
    void OnHidden() override;
    void OnSceneChanged(Scene& previous) override;

private:
    friend class AnimatorSystem;
    /// One frame of the animator (see above); called by the scene's AnimatorSystem.
    void Step(float deltaTime);

    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);
    int ParameterIndex(const std::string& name, AnimatorParameter::Kind kind) const;
    void SetValue(const std::string& name, AnimatorParameter::Kind kind, int value);
    int GetValue(const std::string& name, AnimatorParameter::Kind kind) const;
    /// False once a behaviour or handler has stopped this step (see the header comment).
    bool StillRunning(unsigned serial) const;
    int FindTransition();
    bool WaitsForExitTime(int state);
    bool TakeTransition(int transition, unsigned serial);
    bool EnterState(int state, unsigned serial);
    bool RunBehaviours(Callback callback, unsigned serial);
    bool FireEvents(double from, unsigned serial);
    void ApplyPose();
    /// How far into its pass of a looping clip of `length` seconds the clip time `time` is.
    static double WrappedTime(double time, double length);
    /// The current clip's animated objects, found once for as long as it plays.
    const AnimationClip* poseClip_ = nullptr;
    AnimationClip::Targets poseTargets_;
    float progress() const;

    AnimatorControllerRef controller_;
    std::vector<int> values_;                                               // per parameter
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
    int current_ = -1;                                                      // none yet
    double time_ = 0;  // seconds of clip time in the current state
    // When the current state's next event comes: until then a frame has none to fire.
    double nextEventAt_ = 0;
    unsigned serial_ = 0;  // changes on Rebind and SetController
    // A search for a transition that found none stays true until a parameter changes, the
    // state changes, or the state has transitions that wait for an exit time.
    bool transitionsSettled_ = false;
    std::vector<char> waitsForExitTime_;  // per state
    bool registered_ = false;             // in its scene's AnimatorSystem
    /// The object's components that take clip events, found by a cross-cast each, which
    /// costs hundreds of instructions: once per component, not once per event.
    struct EventReceiver {
        size_t index;  // in the object's components
        AnimationEventReceiver* receiver;
    };
    std::vector<EventReceiver> receivers_;
    size_t receiversSeen_ = 0;  // the components looked at so far
    /// Looks at the components added since the last look; whether any takes events.
    bool FindNewReceivers();
};

}  // namespace wd
