#pragma once
// The characters' templates, one list per folder in the order assets/ROSTER.md fixes (the
// catalogue's `index` is a position in these lists): the cats, the big cats, the other
// animals, the accessories and the items. Each has its body sprite in the creature material,
// a shadow, a rigid body without gravity (the field is seen from above), a circle collider,
// a screen-edge rule and its animator graph (content/CreatureAnimator.h).
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"

namespace wd {
class Engine;
}

namespace wd::content {

/// `Neko`.
std::vector<TemplateRef> NekoTemplates(Engine& engine);
/// `NekoBig`.
std::vector<TemplateRef> BigNekoTemplates(Engine& engine);
/// `Dog`, `Rabbit`, `Penguin`, `Fox`.
std::vector<TemplateRef> OtherAnimalTemplates(Engine& engine);
/// `Ribbon`, `YarnBall`, `Box`, `Cushion`, `FishToy`.
std::vector<TemplateRef> AccessoryTemplates(Engine& engine);
/// `PaintCan`, `StarCandy`, `Key`, `Letter`, `Bubble`. Item i plays `controllers[i]` (its
/// effect states) when that is given; otherwise the plain prop graph.
std::vector<TemplateRef> ItemTemplates(Engine& engine,
                                       const std::vector<AnimatorControllerRef>& controllers = {});

}  // namespace wd::content
