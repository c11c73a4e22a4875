#pragma once
// The effects service of the play field: a paint splash in a pattern and two kinds of
// sparkle, each copied from its template beside the object it is for. The effect becomes a
// sibling of that object, so it plays on when the object itself goes away.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace wd {
class Texture;
}

namespace wd::game {

class ControlSequence;

class MyParticle : public Component {
public:
    /// The effect templates in objArray, by index.
    enum class ParticleType { Liquid, Star, CollectionStar, Max };

    /// The sparkles' lifetime: they are removed this many seconds after they appear.
    static constexpr float kStarSeconds = 3.0f;

    Ref<ControlSequence> controlSequence;
    /// One template per ParticleType.
    std::vector<TemplateRef> objArray;

    /// A copy of the type's template at `targetObj`'s world position, as a child of its
    /// parent. Null when the scene supplied no template of that type.
    SceneObject* AddParticle(SceneObject& targetObj, ParticleType particleType);
    /// A paint splash at `targetObj` showing `texture` through the creature material. The
    /// splash lasts as long as its template makes it last.
    SceneObject* AddLiquidParticle(SceneObject& targetObj, std::shared_ptr<Texture> texture);
    /// A sparkle (Star or CollectionStar) at `targetObj`, gone 3 seconds later.
    SceneObject* AddStarParticle(SceneObject& targetObj, ParticleType particleType);
    /// The splash after a reset of the play field: at the world origin, under the removal
    /// folder, in the pattern of the catalogue's default cat.
    void AddLiquidParticleFromReset();
};

}  // namespace wd::game
