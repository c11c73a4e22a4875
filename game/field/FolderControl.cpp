#include "game/field/FolderControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/field/ScreenOutside.h"
#include "game/field/UniformShuffle.h"
#include "game/input/MyInput.h"

namespace wd::game {
namespace {

/// The top of the screen's safe area in world units: below a notch, else the screen's top.
std::optional<float> SafeTop(Engine& engine) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return std::nullopt;
    const Screen screen = ScreenOf(engine);
    return camera->ScreenToWorldPoint({0, screen.safeArea.y + screen.safeArea.height, 0}).y;
}

/// The resident of a child that counts against the capacity; null for an effect, and for a
/// character that gave up its save slot (an item at work on its way out).
FolderControl::Resident* ResidentOf(SceneObject& obj) {
    auto* resident = obj.GetComponent<FolderControl::Resident>();
    auto* character = obj.GetComponent<FolderControl::Character>();
    if (!resident || !character) return resident;
    const ParamString* record = character->characterRecord();
    return record && record->saveIndex == ParamString::kNoSlot ? nullptr : resident;
}

/// Where a point of the visible area `area` falls when that area is shrunk to `kept`.
Vec3 IntoKeptArea(Vec3 p, const Rect& area, const Rect& kept) {
    const float fx = area.width > 0 ? (p.x - area.x) / area.width : 0.5f;
    const float fy = area.height > 0 ? (p.y - area.y) / area.height : 0.5f;
    return {kept.x + fx * kept.width, kept.y + fy * kept.height, p.z};
}

}  // namespace

void FolderControl::Prepare() {
    if (hideWithStart) object().SetActive(false);
    if (referencingTextureFolder) textureArray = referencingTextureFolder->textureArray;
}

void FolderControl::Tick() {
    if (!controlSequence || max <= 0) return;
    // Residents are among the children: no more children than the capacity needs no count,
    // which asks every child's components (a thousand cats a frame otherwise).
    if (transform().childCount() <= max) return;
    while (ResidentCount() > max) RemoveOldestResident();
}

int FolderControl::ResidentCount() const {
    int count = 0;
    for (Transform* child : transform().children())
        if (ResidentOf(child->object())) ++count;
    return count;
}

SceneObject* FolderControl::OldestResident() const {
    // The cat in the player's hand does not vanish from under the finger: the next oldest
    // makes room. Only when fingers hold every resident does the oldest go all the same, for
    // the capacity is also the number of save slots.
    SceneObject* oldestHeld = nullptr;
    for (Transform* child : transform().children()) {
        SceneObject& obj = child->object();
        if (!ResidentOf(obj)) continue;
        if (!HeldByAFinger(obj)) return &obj;
        if (!oldestHeld) oldestHeld = &obj;
    }
    return oldestHeld;
}

bool FolderControl::HeldByAFinger(const SceneObject& obj) const {
    const MyInput* input = controlSequence ? controlSequence->input.Get() : nullptr;
    return input && input->Holds(obj);
}

void FolderControl::RemoveOldestResident() {
    SceneObject& oldest = *OldestResident();
    ResidentOf(oldest)->RemoveStart();
    // Whatever the removal did, the object must have left the folder when this returns.
    if (oldest.transform().parent() == &transform()) scene().DestroyNow(oldest);
}

int FolderControl::RemoveOverFlowObject() {
    if (max <= 0 || ResidentCount() < max) return -1;
    auto* character = OldestResident()->GetComponent<Character>();
    ParamString* record = character ? character->characterRecord() : nullptr;
    const int slot = record ? record->saveIndex : -1;
    RemoveOldestResident();
    return slot;
}

void FolderControl::AdmitRecord(ParamString& record) {
    MySaveData& save = *controlSequence->saveData;
    // The oldest's record goes and the newcomer's comes in one commit: a crash between the
    // two would otherwise leave a slot empty for good.
    controlSequence->prefs().WriteTogether([&] {
        const int freed = RemoveOverFlowObject();
        if (freed < 0) {
            save.SaveNekoData(record);
            return;
        }
        record.saveIndex = freed;
        save.UpdateNekoData(record);
    });
}

void FolderControl::LoadAndSetObject() {
    ExtensionSceneObject::DestroyAllChildObject(object());
    if (saveType == SaveType::None || !controlSequence) return;
    const Rect area = GlobalParam::limits().limitRect;
    const auto texts = controlSequence->saveData->LoadGameData(type);
    if (!texts) return;
    const int n = static_cast<int>(texts->size());
    Random& random = engine().random();
    const std::vector<int> order = ShuffledSlots(n, random);
    if (maxY <= 0 || maxX <= 0) return;
    for (int r = 0; r < maxY; ++r) {
        for (int c = 0; c < maxX; ++c) {
            const float jx = random.Range(-0.5f, 0.5f);
            const float jy = random.Range(-0.5f, 0.5f);
            const int slot = order[static_cast<size_t>((r * maxX + c) % n)];
            const std::string& text = (*texts)[static_cast<size_t>(slot)];
            if (text.empty()) continue;
            const float x = area.width * (2.0f * c + 1 + jx) / (2.0f * maxX) + area.x;
            const float y = area.height * (2.0f * (maxY - r) - 1 + jy) / (2.0f * maxY) + area.y;
            RestoreCell(text, slot, {x, y, 0});
        }
    }
    // The grid's top row stands creatures by their feet near the top edge, their heads above
    // the screen or under a notch until they walk in. Once their animators have posed them
    // (two frames on) they come down as far as their pictures need. The hub runs it: a folder
    // of a screen not shown is disabled, and its routines wait with it.
    Ref<FolderControl> self = this;
    scene().routines().Start(*controlSequence, Routine().WaitFrame().WaitFrame().Do([self] {
        if (self) self->KeepCharactersBelowTheSafeTop();
    }));
}

void FolderControl::KeepCharactersBelowTheSafeTop() {
    const std::optional<float> top = SafeTop(engine());
    if (!top) return;
    for (Transform* child : transform().children()) {
        if (!child->object().GetComponent<Character>()) continue;
        // The highest of its pictures: the body stands above the shadow at its feet.
        float highest = *top;
        for (const SpriteRenderer* picture :
             child->object().GetComponentsInChildren<SpriteRenderer>())
            highest = std::max(highest, picture->bounds().max().y);
        if (highest > *top) child->Translate({0, *top - highest, 0});
    }
}

void FolderControl::RestoreCell(const std::string& text, int slot, Vec3 position) {
    auto ps = std::make_shared<ParamString>();
    if (!ps->String2Param(text, *controlSequence->csvData)) {
        controlSequence->log().Write("Param" + std::string(FolderTypeName(type)) +
                                     std::to_string(slot) + " " + DebugLog::Excerpt(text) +
                                     " does not read back; left off the play field");
        return;
    }
    ps->saveIndex = slot;
    SceneObject* obj = controlSequence->AddAnimal(position, ps);
    if (!obj) return;
    // The grid spans the screen, but a creature's screen edges keep it further in: laid over
    // the whole screen, the outer cells would all be pushed onto the same lines at the edges,
    // the corner ones onto one point. The grid is laid over the part the creature may stand in.
    if (auto* edges = obj->GetComponent<ScreenOutside>()) {
        edges->TakeSize();
        obj->transform().SetPosition(
            IntoKeptArea(position, GlobalParam::limits().limitRect, edges->KeptWithin()));
    }
    if (auto* character = obj->GetComponent<Character>()) character->MarkLoaded();
    if (!enabled()) ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(*obj, false);
}

Transform* FolderControl::GetNearestObject(Vec3 p, float maxDistance) const {
    Transform* nearest = nullptr;
    float best = 0;
    for (Transform* child : transform().children()) {
        const Vec3 d = child->position() - p;
        const float distance = Vec2(d.x, d.y).Length();
        if (maxDistance > 0 && !(distance < maxDistance)) continue;
        if (!nearest || distance < best) {
            nearest = child;
            best = distance;
        }
    }
    return nearest;
}

void FolderControl::SetStartOrStopChildren(bool flag) {
    const std::vector<Transform*> children = transform().children();
    for (Transform* child : children)
        ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(child->object(), flag);
}

std::vector<int> FolderControl::ShuffledSlots(int n, Random& random) {
    std::vector<int> order;
    for (int i = 0; i < n; ++i) order.push_back(i);
    UniformShuffle(order, random);
    return order;
}

}  // namespace wd::game
