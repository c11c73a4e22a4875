#include "content/BalloonTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "content/BalloonAnimator.h"
#include "content/GameAssets.h"
#include "content/NewKindMomentTemplate.h"
#include "content/Roster.h"
#include "content/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/ScreenOutside.h"
#include "game/objects/BalloonAction.h"

namespace wd::content {
namespace {

/// How one balloon of the roster looks and sounds: its art, how many cats it seats as a normal
/// balloon and the sound it bursts with.
struct BalloonLook {
    const char* art;
    int normalSeats;
    const char* sound;
};

constexpr std::array<BalloonLook, 11> kLooks{{
    {"pink", 3, "pop"},
    {"sky", 2, "pop"},
    {"lemon", 4, "pop"},
    {"tora_orange", 3, "pop"},
    {"tora_mint", 3, "pop"},
    {"big_lilac", 3, "pop2"},
    {"big_peach", 3, "pop2"},
    {"accessory_heart", 3, "pop2"},
    {"accessory_star", 3, "pop2"},
    {"item_gift", 3, "pop"},
    {"item_cloud", 3, "pop"},
}};
static_assert(kLooks.size() == roster::kBalloons.size(), "one look per roster balloon");

/// Passengers by kind (Normal, Tora, Big, Accessory, Item): a normal balloon seats its own
/// number of cats; one animal, one big cat, two accessories or one item ride the others.
std::vector<int> CarryNumber(int normalSeats) { return {normalSeats, 1, 1, 2, 1}; }

/// The circle around the round body: the body's picture is a little wider than the balloon.
constexpr float kBodyRadius = 0.45f;
constexpr int kBodyOrder = 0;

TemplateRef Balloon(Engine& engine, const std::string& name, const BalloonLook& look,
                    TemplateRef newKindMoment) {
    GameAssets& assets = AssetsOf(engine);
    const std::string art = std::string("balloon_") + look.art;
    const Sprite& body = assets.SpriteNamed(art);
    std::vector<const Sprite*> burst;
    for (int i = 0; i < 4; ++i)
        burst.push_back(&assets.SpriteNamed(art + "_burst_" + std::to_string(i)));
    auto removal = MakeBalloonRemoval();
    auto controller = MakeBalloonController(name, body, burst, removal);
    return MakeTemplate(name, [&engine, &body, look, removal, controller,
                               newKindMoment](SceneObject& root) {
        Rigidbody2D& rigid = root.AddComponent<Rigidbody2D>();
        rigid.SetBodyType(Rigidbody2D::BodyType::Kinematic);
        rigid.SetGravityScale(0);
        CircleCollider2D& collider = root.AddComponent<CircleCollider2D>();
        collider.SetRadius(kBodyRadius * (body.LocalMax().x - body.LocalMin().x));
        collider.SetCollisionFilter(kBalloonCollision, 0);
        root.AddComponent<game::ScreenOutside>().type = game::ScreenOutside::OutType::LeftToDestroy;
        root.AddComponent<Animator>(controller);
        SpriteRenderer& picture = AddSpriteChild(root, kBodyName, body, kBalloonLayer, kBodyOrder);
        AudioSource& pop = AddSound(root, engine, "BreakSound", look.sound);

        auto& balloon = root.AddComponent<game::BalloonAction>();
        balloon.enableHold = true;
        balloon.bodyObj = &picture.object();
        balloon.endAnimation = removal;
        balloon.carryNumber = CarryNumber(look.normalSeats);
        balloon.breakSound = &pop;
        balloon.newKindMoment = newKindMoment;
    });
}

}  // namespace

BalloonTemplateSet BalloonTemplates(Engine& engine) {
    BalloonTemplateSet set;
    const TemplateRef newKindMoment = MakeNewKindMoment(engine);
    for (size_t i = 0; i < kLooks.size(); ++i)
        set.template1Array.push_back(
            Balloon(engine, std::string(roster::kBalloons[i].name), kLooks[i], newKindMoment));
    return set;
}

}  // namespace wd::content
