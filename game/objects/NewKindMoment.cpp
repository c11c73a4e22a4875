#include "game/objects/NewKindMoment.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/field/FolderControl.h"

namespace wd::game {

SceneObject& NewKindMoment::Show(const Template& moment, SceneObject& creature,
                                 ControlSequence& hub, int rank) {
    FolderControl* parking = hub.removeTemporaryFolder();
    SceneObject& obj = hub.scene().Instantiate(moment, creature.transform().position(), 0,
                                               parking ? &parking->object() : nullptr);
    hub.scene().Destroy(obj, kLifeSeconds);
    NewKindMoment* self = obj.GetComponent<NewKindMoment>();
    if (!self) return obj;
    self->creature_ = &creature;
    self->lastSeen_ = creature.transform().position();
    // Over the top of the creature's whole picture (its shadow, body, accessories), measured
    // once: the creature's own animations (a jump, a squash) should not shake the banner.
    float top = self->lastSeen_.y;
    for (const SpriteRenderer* picture : creature.GetComponentsInChildren<SpriteRenderer>())
        top = std::max(top, picture->bounds().max().y);
    self->height_ = top - self->lastSeen_.y + kGap + (rank % 2) * 2 * self->reach.y;
    self->Follow();
    return obj;
}

void NewKindMoment::Tick() { Follow(); }

void NewKindMoment::Follow() {
    if (creature_) lastSeen_ = creature_->transform().position();
    // Kept inside the screen by as much as the picture can reach: the animation moves the
    // picture after this runs, so its bounds of this moment would be a frame late.
    const GlobalParam::ScreenLimits& limits = GlobalParam::limits();
    const auto inside = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    const float x = inside(lastSeen_.x, limits.limit1.x + reach.x, limits.limit2.x - reach.x);
    const float y =
        inside(lastSeen_.y + height_, limits.limit1.y + reach.y, limits.limit2.y - reach.y);
    transform().SetPosition({x, y, lastSeen_.z});
}

}  // namespace wd::game
