#pragma once
// The touch input of the play field: fingers (or the mouse on a device without touch) pick
// up, drag and let go of the holdable objects, with a sound for touching, dragging and
// letting go. It keeps the world position of every finger that is down, which the cats read
// to come towards a finger. While `pause` is set (another screen covers the field) nothing
// is picked up, dragged or thrown, and what the fingers held is given back to play at rest
// and out of its held pose: a finger still down when the field comes back holds nothing.
// Fingers are still followed and the sounds still play. A
// press that the UI took (a button, a panel) picks nothing up, nor one on a holdable that is
// switched off with its hidden folder, nor one on an object another finger holds.
//
// Fingers are told apart by the decimal text of their number ("0", "1", ...). The mouse
// button is finger "0" at the pointer; while the modifier key is held too, a second finger
// "1" follows the pointer's world point mirrored through the origin.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/control/GameOrder.h"

namespace wd {
class AudioSource;
class Input;
class SceneObject;
}  // namespace wd

namespace wd::game {

class FolderControl;
class HoldAction;

class MyInput : public Component {
public:
    /// The sounds in audioArray, by index.
    enum class AudioType { TouchBegin, TouchMoved, TouchEnded, Max };

    /// The drag sound plays at most once per this many seconds while a finger moves.
    static constexpr float kDragSoundInterval = 0.25f;
    /// A move must be longer than this (world units) to count as dragging.
    static constexpr float kDragDistance = 0.01f;

    /// One sound per AudioType; the scene supplies three.
    std::vector<Ref<AudioSource>> audioArray{Ref<AudioSource>()};
    /// The folder whose enabled state gates the touch and drag sounds (enabled while the
    /// play field is shown); the release sound always plays.
    Ref<FolderControl> checkFolderActive;
    /// World position (x, y, 0) of every finger that is down.
    std::map<std::string, Vec3> touchPointDic;
    /// What each finger holds; an empty handle after release (entries are never removed).
    std::map<std::string, Ref<SceneObject>> holdDic;
    bool pause = false;
    /// Each finger's drag-sound routine.
    std::map<std::string, RoutineHandle> routineArray;
    /// Per finger: whether its last move since the previous drag-sound check was a drag.
    std::map<std::string, bool> routineFlags;
    /// The mouse pointer (screen pixels) at the last press or accepted move.
    Vec3 prevMousePoint;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::TouchInput);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Reads the touches, or the mouse on a device without touch.
    void Tick() override;

    /// The world point (x, y) under a screen position, through the main camera.
    Vec2 GetTappedPosition(Vec2 screenPosition) const;
    /// Plays audioArray[audioType] from its start unless that source is disabled.
    void TouchSoundPlay(AudioType audioType);
    /// Whether a finger that is down holds the object.
    bool Holds(const SceneObject& obj) const;

private:
    void ReadTouches(const Input& input);
    void ReadMouse(const Input& input);
    /// `onUi`: the UI took this press, so it picks nothing up.
    void UpdateTouchBegan(const std::string& fingerId, Vec2 tapPoint, bool onUi);
    void UpdateTouchMoved(const std::string& fingerId, Vec2 tapPoint, bool onUi);
    void UpdateTouchEnded(const std::string& fingerId);
    /// Starts the finger's routine that plays the drag sound every 0.25 s while it drags.
    void PlayDragSound(const std::string& fingerId);
    /// Whether the UI's touch routing took this pointer's press.
    bool UiTook(int pointer) const;
    /// The holdable behaviour the finger holds, if its object still exists.
    HoldAction* HeldBy(const std::string& fingerId) const;
    bool SoundsShown() const;
    /// Gives every held object back to play (TouchObjectForgotten) and empties the hands.
    void ForgetHolds();

    bool mirroredDown_ = false;
};

}  // namespace wd::game
