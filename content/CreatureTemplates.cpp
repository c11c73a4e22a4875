#include "content/CreatureTemplates.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/CreatureAnimator.h"
#include "content/GameAssets.h"
#include "content/Roster.h"
#include "content/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/ScreenOutside.h"
#include "game/objects/AccessoryAction.h"
#include "game/objects/ItemAction.h"
#include "game/objects/NekoAction.h"

namespace wd::content {
namespace {

/// A thrown character slows down on the grass.
constexpr float kGroundDamping = 3.0f;
constexpr float kSpinDamping = 2.0f;
/// The collider: a circle around the middle of the picture, this fraction of its height.
constexpr float kColliderRadius = 0.3f;
/// The shadow is this fraction of the picture's width.
constexpr float kShadowWidth = 0.7f;

/// What one character template is made of.
struct CharacterLook {
    std::string name;
    /// The picture it is first shown with.
    std::string sprite;
    AnimatorControllerRef controller;
    AnimationClipRef removal;
    /// Cats land on their feet: a thrown creature does not spin.
    bool freezeRotation = false;
};

/// Builds the parts every character has, then its action, which it returns.
template <class Action>
Action& BuildCharacter(SceneObject& root, Engine& engine, const CharacterLook& look) {
    GameAssets& assets = AssetsOf(engine);
    const Sprite& picture = assets.SpriteNamed(look.sprite);
    const Vec2 lo = picture.LocalMin(), hi = picture.LocalMax();

    Rigidbody2D& body = root.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetLinearDamping(kGroundDamping);
    body.SetAngularDamping(kSpinDamping);
    body.SetFreezeRotation(look.freezeRotation);
    CircleCollider2D& collider = root.AddComponent<CircleCollider2D>();
    collider.SetRadius(kColliderRadius * (hi.y - lo.y));
    collider.SetOffset({0, (lo.y + hi.y) * 0.5f});
    collider.SetCollisionFilter(kCreatureCollision, kWallCollision);
    root.AddComponent<game::ScreenOutside>().type = game::ScreenOutside::OutType::Bound;
    root.AddComponent<Animator>(look.controller);

    SpriteRenderer& shadow =
        AddSpriteChild(root, kShadowName, assets.SpriteNamed("shadow"), kFieldLayer, 0);
    const Sprite& shadowSprite = *shadow.sprite();
    const float shadowScale =
        kShadowWidth * (hi.x - lo.x) / (shadowSprite.LocalMax().x - shadowSprite.LocalMin().x);
    shadow.transform().SetLocalScale({shadowScale, shadowScale, 1});
    SpriteRenderer& sprite = AddSpriteChild(root, kBodyName, picture, kFieldLayer, 1);
    if (auto material = CreatureMaterial(engine)) sprite.SetSharedMaterial(std::move(material));

    Action& action = root.AddComponent<Action>();
    action.enableHold = true;
    action.bodyObj = &sprite.object();
    action.shadowObj = &shadow.object();
    action.endAnimation = look.removal;
    // Named here so that the character starts out of play with a kinematic body.
    action.rigid = &body;
    return action;
}

/// A creature that walks: `comeClose` for the cats, which come to a finger and keep away
/// from the other animals.
TemplateRef Creature(Engine& engine, const std::string& name, const std::string& prefix,
                     bool comeClose, float moveSpeed) {
    auto removal = MakeCharacterRemoval();
    CharacterLook look{name, prefix + "_stand_down_0",
                       MakeCreatureController(AssetsOf(engine), prefix, removal), removal, true};
    return MakeTemplate(name, [&engine, look, comeClose, moveSpeed](SceneObject& root) {
        auto& neko = BuildCharacter<game::NekoAction>(root, engine, look);
        neko.comeClose = comeClose;
        neko.moveSpeed = moveSpeed;
    });
}

/// A prop (accessory or item) with its one picture.
template <class Action>
TemplateRef Prop(Engine& engine, std::string_view name, const std::string& sprite,
                 AnimatorControllerRef controller) {
    auto removal = MakeCharacterRemoval();
    if (!controller) controller = MakePropController(std::string(name), removal);
    CharacterLook look{std::string(name), sprite, std::move(controller), removal, false};
    return MakeTemplate(look.name, [&engine, look](SceneObject& root) {
        BuildCharacter<Action>(root, engine, look);
    });
}

/// An animal of the roster (same order): the prefix of its art and its walking speed. The
/// animals only wander: they are what the cats keep away from.
struct AnimalLook {
    const char* art;
    float speed;
};
constexpr std::array<AnimalLook, 4> kAnimalLooks{
    {{"dog", 0.7f}, {"rabbit", 0.8f}, {"penguin", 0.4f}, {"fox", 0.6f}}};
static_assert(kAnimalLooks.size() == roster::kOtherAnimalTemplates.size(),
              "one look per roster animal");

/// The pictures of the roster's accessories and items, in its order.
constexpr std::array<const char*, 5> kAccessorySprites{"ribbon", "yarn_ball", "box", "cushion",
                                                       "fish_toy"};
static_assert(kAccessorySprites.size() == roster::kAccessoryTemplates.size(),
              "one picture per roster accessory");
constexpr std::array<const char*, 5> kItemSprites{"paint_can", "star_candy", "key", "letter",
                                                  "bubble"};
static_assert(kItemSprites.size() == roster::kItemTemplates.size(), "one picture per roster item");

}  // namespace

std::vector<TemplateRef> NekoTemplates(Engine& engine) {
    return {Creature(engine, std::string(roster::kNekoTemplates[0]), "neko", true, 0.6f)};
}

std::vector<TemplateRef> BigNekoTemplates(Engine& engine) {
    return {Creature(engine, std::string(roster::kNekoBigTemplates[0]), "nekobig", true, 0.6f)};
}

std::vector<TemplateRef> OtherAnimalTemplates(Engine& engine) {
    std::vector<TemplateRef> templates;
    for (size_t i = 0; i < roster::kOtherAnimalTemplates.size(); ++i)
        templates.push_back(Creature(engine, std::string(roster::kOtherAnimalTemplates[i]),
                                     kAnimalLooks[i].art, false, kAnimalLooks[i].speed));
    return templates;
}

std::vector<TemplateRef> AccessoryTemplates(Engine& engine) {
    std::vector<TemplateRef> templates;
    for (size_t i = 0; i < roster::kAccessoryTemplates.size(); ++i)
        templates.push_back(Prop<game::AccessoryAction>(engine, roster::kAccessoryTemplates[i],
                                                        kAccessorySprites[i], nullptr));
    return templates;
}

std::vector<TemplateRef> ItemTemplates(Engine& engine,
                                       const std::vector<AnimatorControllerRef>& controllers) {
    std::vector<TemplateRef> templates;
    for (size_t i = 0; i < roster::kItemTemplates.size(); ++i) {
        AnimatorControllerRef controller = i < controllers.size() ? controllers[i] : nullptr;
        templates.push_back(
            Prop<game::ItemAction>(engine, roster::kItemTemplates[i], kItemSprites[i], controller));
    }
    return templates;
}

}  // namespace wd::content
