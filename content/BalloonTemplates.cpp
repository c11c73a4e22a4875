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

using Kind = game::BalloonAction::BalloonType;

/// One balloon of the roster: its art, the kind it serves, how many cats a normal one seats
/// and the sound it bursts with.
struct BalloonLook {
    const char* art;
    Kind kind;
    int normalSeats;
    const char* sound;
};

constexpr std::array<BalloonLook, 11> kLooks{{
    {"pink", Kind::Normal, 3, "pop"},
    {"sky", Kind::Normal, 2, "pop"},
    {"lemon", Kind::Normal, 4, "pop"},
    {"tora_orange", Kind::Tora, 3, "pop"},
    {"tora_mint", Kind::Tora, 3, "pop"},
    {"big_lilac", Kind::Big, 3, "pop2"},
    {"big_peach", Kind::Big, 3, "pop2"},
    {"accessory_heart", Kind::Accessory, 3, "pop2"},
    {"accessory_star", Kind::Accessory, 3, "pop2"},
    {"item_gift", Kind::Item, 3, "pop"},
    {"item_cloud", Kind::Item, 3, "pop"},
}};
static_assert(kLooks.size() == roster::kBalloonTemplates.size(), "one look per roster balloon");

/// Passengers by kind (Normal, Tora, Big, Accessory, Item): a normal balloon seats its own
/// number of cats; one animal, one big cat, two accessories or one item ride the others.
std::vector<int> CarryNumber(int normalSeats) { return {normalSeats, 1, 1, 2, 1}; }

/// The circle around the round body: the body's picture is a little wider than the balloon.
constexpr float kBodyRadius = 0.45f;
constexpr int kBodyOrder = 0;

TemplateRef Balloon(Engine& engine, const std::string& name, const BalloonLook& look, TemplateRef newKindMoment) {
    GameAssets& assets = AssetsOf(engine);
    const std::string art = std::string("balloon_") + look.art;
    const Sprite& body = assets.SpriteNamed(art);
    std::vector<const Sprite*> burst;
    for (int i = 0; i < 4; ++i) burst.push_back(&assets.SpriteNamed(art + "_burst_" + std::to_string(i)));
    auto removal = MakeBalloonRemoval();
    auto controller = MakeBalloonController(name, body, burst, removal);
    return MakeTemplate(name, [&engine, &body, look, removal, controller, newKindMoment](SceneObject& root) {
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
    for (size_t i = 0; i < kLooks.size(); ++i) {
        TemplateRef balloon = Balloon(engine, std::string(roster::kBalloonTemplates[i]), kLooks[i], newKindMoment);
        set.template1Array.push_back(balloon);
        switch (kLooks[i].kind) {
            case Kind::Normal: set.normalArray.push_back(balloon); break;
            case Kind::Tora: set.toraArray.push_back(balloon); break;
            case Kind::Big: set.bigArray.push_back(balloon); break;
            case Kind::Accessory: set.accessoryArray.push_back(balloon); break;
            case Kind::Item: set.rewardArray.push_back(balloon); break;
            case Kind::Max: break;
        }
    }
    return set;
}

}  // namespace wd::content
