#include "game/input/MyInput.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/UiInput.h"
#include "game/field/FolderControl.h"
#include "game/objects/HoldAction.h"

namespace wd::game {

namespace {

const std::string kMouseFinger = "0";
const std::string kMirroredFinger = "1";

}  // namespace

void MyInput::Tick() {
    const Input* input = engine().services().Find<Input>();
    if (!input) return;
    if (pause) ForgetHolds();
    if (input->touchSupported())
        ReadTouches(*input);
    else
        ReadMouse(*input);
}

void MyInput::ReadTouches(const Input& input) {
    for (const Touch& touch : input.touches()) {
        const Vec2 tapPoint = GetTappedPosition(touch.position);
        const std::string fingerId = std::to_string(touch.fingerId);
        switch (touch.phase) {
            case Touch::Phase::Ended:
            case Touch::Phase::Canceled:
                UpdateTouchEnded(fingerId);
                break;
            case Touch::Phase::Moved:
                UpdateTouchMoved(fingerId, tapPoint, UiTook(touch.fingerId));
                break;
            case Touch::Phase::Began:
                UpdateTouchBegan(fingerId, tapPoint, UiTook(touch.fingerId));
                break;
            default:
                break;
        }
    }
}

void MyInput::ReadMouse(const Input& input) {
    const Vec3 pointer(input.mousePosition(), 0);
    const Vec2 p = GetTappedPosition(pointer.xy());
    const bool onUi = UiTook(UiInput::kMousePointer);
    if (input.GetMouseButtonDown()) {
        prevMousePoint = pointer;
        UpdateTouchBegan(kMouseFinger, p, onUi);
    } else if (input.GetMouseButton() && !(pointer == prevMousePoint)) {
        prevMousePoint = pointer;
        UpdateTouchMoved(kMouseFinger, p, onUi);
        if (mirroredDown_) UpdateTouchMoved(kMirroredFinger, -p, onUi);
    }
    // A plain click is one finger. The mirrored second finger, a desktop aid for trying
    // two-finger play, is down exactly while the button and the modifier key both are.
    const bool mirrored = input.GetMouseButton() && input.modifierHeld();
    if (mirrored && !mirroredDown_)
        UpdateTouchBegan(kMirroredFinger, -p, onUi);
    else if (!mirrored && mirroredDown_ && !input.GetMouseButtonUp())
        UpdateTouchEnded(kMirroredFinger);
    if (input.GetMouseButtonUp()) {
        UpdateTouchEnded(kMouseFinger);
        if (mirroredDown_) UpdateTouchEnded(kMirroredFinger);
    }
    mirroredDown_ = mirrored;
}

bool MyInput::UiTook(int pointer) const {
    const UiInput* ui = engine().services().Find<UiInput>();
    return ui && ui->IsPointerOverUi(pointer);
}

Vec2 MyInput::GetTappedPosition(Vec2 screenPosition) const {
    if (const Camera* camera = Camera::Main(engine()))
        return camera->ScreenToWorldPoint(Vec3(screenPosition, 0)).xy();
    // A scene without a camera component sees the world through the app's main view.
    const Camera2D* view = engine().services().Find<Camera2D>();
    return view ? view->ScreenToWorld(screenPosition) : Camera2D().ScreenToWorld(screenPosition);
}

void MyInput::UpdateTouchBegan(const std::string& fingerId, Vec2 tapPoint, bool onUi) {
    touchPointDic[fingerId] = Vec3(tapPoint, 0);
    // A press that a button or panel took is the UI's alone: the creature lying under the
    // book button stays where it is.
    if (!pause && !onUi) {
        // A holdable of a folder that is not shown (a balloon still in flight behind the
        // title) keeps its collider, but is not there for the finger: neither picked up nor
        // hiding what the player sees under it.
        const auto shown = [](const Collider2D& c) {
            const HoldAction* hold = c.object().GetComponent<HoldAction>();
            return !hold || hold->IsActiveAndEnabled();
        };
        Collider2D* collider = Physics2D::OverlapPoint(scene(), tapPoint, true, shown);
        HoldAction* hold = collider ? collider->object().GetComponent<HoldAction>() : nullptr;
        // Taken by two fingers, an object would jump between them at each move and be thrown
        // from the hand of the one still dragging it: the finger that took it keeps it.
        if (hold && hold->enableHold && !Holds(hold->object())) {
            const Vec3 at = hold->transform().position();
            hold->holdOffset = {at.x - tapPoint.x, at.y - tapPoint.y};
            hold->TouchObjectBegan();
            // The object may refuse the hold by clearing enableHold.
            if (hold->enableHold) holdDic[fingerId] = &hold->object();
        }
    }
    if (SoundsShown()) TouchSoundPlay(AudioType::TouchBegin);
    routineFlags[fingerId] = false;
    PlayDragSound(fingerId);
}

void MyInput::UpdateTouchMoved(const std::string& fingerId, Vec2 tapPoint, bool onUi) {
    auto seen = touchPointDic.find(fingerId);
    if (seen == touchPointDic.end()) {
        // A finger whose landing was never seen (a button already held when the field
        // started) lands now.
        UpdateTouchBegan(fingerId, tapPoint, onUi);
        return;
    }
    const Vec3 previous = seen->second;
    const Vec3 now(tapPoint, 0);
    seen->second = now;
    if (!pause)
        if (HoldAction* hold = HeldBy(fingerId))
            hold->transform().SetPosition(
                {tapPoint.x + hold->holdOffset.x, tapPoint.y + hold->holdOffset.y, 0});
    routineFlags[fingerId] = (now - previous).Length() > kDragDistance;
}

void MyInput::UpdateTouchEnded(const std::string& fingerId) {
    touchPointDic.erase(fingerId);
    if (HoldAction* hold = HeldBy(fingerId)) hold->TouchObjectEnded();
    holdDic[fingerId] = Ref<SceneObject>();
    TouchSoundPlay(AudioType::TouchEnded);
    if (auto routine = routineArray.find(fingerId); routine != routineArray.end())
        routine->second.Stop();
}

void MyInput::ForgetHolds() {
    // Held on through the screen, an object would jump to its finger when the field came
    // back, and that jump would count in its throw.
    for (auto& [finger, held] : holdDic) {
        if (HoldAction* hold = HeldBy(finger)) hold->TouchObjectForgotten();
        held = Ref<SceneObject>();
    }
}

void MyInput::PlayDragSound(const std::string& fingerId) {
    routineArray[fingerId].Stop();
    Routine drag;
    drag.Do([this, fingerId] {
            bool& dragged = routineFlags[fingerId];
            if (dragged && SoundsShown()) TouchSoundPlay(AudioType::TouchMoved);
            dragged = false;
        })
        .Wait(kDragSoundInterval)
        .Loop();
    routineArray[fingerId] = scene().routines().Start(*this, std::move(drag));
}

void MyInput::TouchSoundPlay(AudioType audioType) {
    const auto at = static_cast<size_t>(audioType);
    if (at >= audioArray.size()) return;
    AudioSource* source = audioArray[at].Get();
    if (source && source->enabled()) source->Play();
}

HoldAction* MyInput::HeldBy(const std::string& fingerId) const {
    auto held = holdDic.find(fingerId);
    SceneObject* obj = held == holdDic.end() ? nullptr : held->second.Get();
    return obj ? obj->GetComponent<HoldAction>() : nullptr;
}

bool MyInput::Holds(const SceneObject& obj) const {
    for (const auto& [finger, held] : holdDic)
        if (held.Get() == &obj) return true;
    return false;
}

bool MyInput::SoundsShown() const { return checkFolderActive && checkFolderActive->enabled(); }

}  // namespace wd::game
