/*
 * Runs item effects (painting cats, flying to the centre or a corner, handing out a key) against a
 * small field with its own catalogue, templates and save. Most tests create a state behaviour
 * themselves and call its enter, tick and exit with a chosen progress, so no animator graph has to
 * reach that state. The last test lets the authored graphs run instead. Cats and items are added
 * with a save record first, and results are read from three places: the material or transform, the
 * character's parameters, and the saved texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/ItemAnimators.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/render/GlContext.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVCell.h"
#include "game/data/ParamString.h"
#include "game/input/MyParticle.h"
#include "game/input/MySound.h"
#include "game/objects/ItemAction.h"
#include "game/objects/ItemKeyGet.h"
#include "game/objects/ItemMoveCollection.h"
#include "game/objects/ItemPaintSet.h"
#include "game/objects/ItemRotate.h"
#include "game/objects/NekoAction.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::FolderType;
using test::Row;
using test::SaveType;

/// The creature material needs shaders, so the paint tests run on a hidden GL context.
struct Gl {
    // Declared first so that it is built before the shaders and material that need a GL context,
    // and destroyed after them.
    std::unique_ptr<GlContext> context = GlContext::Headless(16, 16);
    ShaderLibrary shaders;
    std::shared_ptr<const Material> creature =
        std::make_shared<const Material>(shaders.CreatureMaterial());
};
Gl& SharedGl() {
    // Built on the first call and shared by every later one, so the tests use one context and one
    // creature material.
    static Gl gl;
    return gl;
}

// A one-pixel texture. Tests tell patterns apart by the texture object's address, not by its
// colour.
std::shared_ptr<Texture> Solid(std::uint8_t r) {
    const std::uint8_t px[4] = {r, 0, 0, 255};
    return Texture::FromPixels(1, 1, px);
}

// Has the parameters but no transitions, so a cat using it stays in Idle whatever is set.
AnimatorControllerRef Plain() {
    auto graph = std::make_shared<AnimatorController>("Plain");
    graph->AddBool("InBalloon")
        .AddBool("Hold")
        .AddTrigger("Jump")
        .AddTrigger("Remove")
        .AddInteger("MoveDir");
    graph->AddState("Idle");
    return graph;
}

template <class Chara>
TemplateRef Creature(const std::string& name, AnimatorControllerRef graph) {
    // The sorting orders 5 and 4 are the base of the 1005 and 1004 expected after the flight to
    // the centre, and the child's name is what that test searches for.
    return MakeTemplate(name, [graph](SceneObject& root) {
        SpriteRenderer& body = root.AddComponent<SpriteRenderer>();
        body.SetSharedMaterial(SharedGl().creature);
        body.SetSortingOrder(5);
        SceneObject& shadow = root.scene().CreateObject("Shadow", &root);
        shadow.AddComponent<SpriteRenderer>().SetSortingOrder(4);
        root.AddComponent<Chara>();
        root.AddComponent<Animator>(graph);
    });
}

/// Each item's own graph, by the Item folder's template index.
std::vector<TemplateRef> ItemTemplates() {
    std::vector<TemplateRef> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(Creature<ItemAction>("Item", content::ItemAnimatorController(i)));
    return items;
}

class ItemEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for its effect: the context must exist before the textures and templates below
        // are made.
        SharedGl();
        InstallAnimation(world.engine);
        patterns = {Solid(10), Solid(20), Solid(30)};
        // In the numbered rows the last number picks the texture and the one before it the
        // template. The paint tests rely on N2 being given pattern 2 and on no numbered cat row
        // having pattern 1, while I0 and I2 carry 1 and I3 carries 2.
        const std::string catalogue =
            test::Catalogue({Row("N0", "001", "Neko", 1, 0, 0), Row("N2", "002", "Neko", 1, 0, 2),
                             Row("?", "", "Neko", 0), Row("I0", "003", "Item", 1, 0, 1),
                             Row("I2", "004", "Item", 1, 2, 1), Row("I3", "005", "Item", 1, 0, 2),
                             Row("B", "", "Balloon")});
        auto textures = patterns;
        test::FolderSetup cats{FolderType::Neko, 10, SaveType::OverWriteOnly, 0, 0, false, {}};
        cats.fill = [textures](FolderControl& f) {
            f.template1Array = {Creature<NekoAction>("Neko", Plain())};
            f.textureArray = textures;
        };
        test::FolderSetup items{FolderType::Item, 5, SaveType::OverWriteOnly, 0, 0, false, {}};
        items.fill = [textures](FolderControl& f) {
            f.template1Array = ItemTemplates();
            f.textureArray = textures;
        };
        hub = &world.Start(
            catalogue,
            {cats, items, {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}}, true,
            1, [](Scene& scene, ControlSequence& h) {
                MyParticle& particle = scene.CreateObject("Particle").AddComponent<MyParticle>();
                particle.objArray = {MakeTemplate("Splash", [](SceneObject&) {}),
                                     MakeTemplate("Stars", [](SceneObject&) {})};
                particle.controlSequence = &h;
                h.particle = &particle;
                h.sound = &scene.CreateObject("Sound").AddComponent<MySound>();
            });
        // No default cats in the way: the field and its save start empty.
        hub->saveData->ResetNekoData(FolderType::Neko);
        // Loading must follow the reset, or the folder would be filled from the old records.
        hub->GetFolder(FolderType::Neko)->LoadAndSetObject();
        world.engine.RunFixedFrame();
    }

    std::shared_ptr<const CSVCell> RowOf(const std::string& id) {
        // The lookup result is dereferenced unchecked, so `id` must be in the catalogue above.
        return *hub->csvData->dataForDic.Find(id);
    }

    SceneObject& Add(const std::string& id, Vec3 at = {}) {
        auto ps = std::make_shared<ParamString>();
        ps->CSV2Param(RowOf(id));
        // Saved before the object is added, so the character starts with a record that effects can
        // rewrite or delete. Both steps use the same parameters object.
        hub->saveData->SaveNekoData(*ps);
        return *hub->AddAnimal(at, ps);
    }
    std::vector<NekoAction*> AddCats(int n) {
        std::vector<NekoAction*> cats;
        for (int i = 0; i < n; ++i) cats.push_back(Add("N0").GetComponent<NekoAction>());
        world.engine.RunFixedFrame();
        return cats;
    }
    /// A paint item carrying pattern 1 (I0) and, unless told otherwise, the cat kind N2.
    Animator& PaintItem(bool withReference = true, const std::string& id = "I0") {
        SceneObject& obj = Add(id);
        // Set before the frame runs, so the item has its reference kind by the time any state is
        // entered.
        if (withReference) obj.GetComponent<CharaAction>()->refNekoCell = RowOf("N2");
        world.engine.RunFixedFrame();
        return *obj.GetComponent<Animator>();
    }
    // A made-up state whose progress the test chooses. Values above 1 stand for a state that runs
    // on after its first pass.
    static AnimatorStateInfo At(float progress) { return {"Effect", progress, 1.0f, false}; }
    static bool Painted(NekoAction& cat, const Texture& pattern) {
        return cat.material()->GetTexture("_PatternTex") == &pattern;
    }
    int SavedWith(const std::string& id) {
        int n = 0;
        const auto texts = hub->saveData->LoadGameData(FolderType::Neko);
        // Finding the prefix at position 0 means the record starts with this id. The comma stops
        // "N2" from also matching a longer id such as "N20".
        for (const std::string& text : *texts) n += text.rfind(id + ",", 0) == 0;
        return n;
    }

    // Declared before the world so that the folder outlives it. `hub` only points to what the
    // world started and is set anew in SetUp.
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
    ControlSequence* hub = nullptr;
    std::vector<std::shared_ptr<Texture>> patterns;
};

// The look spreads over the run; the save has the whole paint from its start, so that a run
// held still under another screen, or cut short by the end of the game, loses none of it.
TEST_F(ItemEffectsTest, PaintSpreadsOverTheStatesFirstPassInChildOrderAndIsSavedWholeAtItsStart) {
    std::vector<NekoAction*> cats = AddCats(5);
    Animator& item = PaintItem();
    ItemPaintSet paint;
    paint.StateEnter(item, At(0));
    // All five records change on entry, before a single cat looks different.
    EXPECT_EQ(SavedWith("N2"), 5);
    struct Step {
        float progress;
        int painted;
    };
    // The number painted is progress times the number of cats, rounded down: 0.5 * 5 = 2.5 gives
    // 2, and 0.99 * 5 = 4.95 gives 4. Only a full pass reaches the last cat.
    for (const Step& step : {Step{0.0f, 0}, Step{0.5f, 2}, Step{0.99f, 4}, Step{1.0f, 5}}) {
        paint.StateTick(item, At(step.progress));
        EXPECT_EQ(paint.paintedCount(), step.painted) << step.progress;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Painted(*cats[i], *patterns[1]), i < step.painted)
                << step.progress << " cat " << i;
            // The kind is already N2 for cats whose look is still to change. The look itself comes
            // from the item's pattern 1, not from N2's own pattern 2.
            EXPECT_EQ(cats[i]->param->csvCell->id, "N2");
        }
        EXPECT_EQ(SavedWith("N2"), 5);
    }
    // A cat that joins while the state runs on is painted, and saved so, at the next tick.
    NekoAction* late = AddCats(1)[0];
    // The newcomer is still saved as N0 here, because joining the folder alone does not paint it.
    EXPECT_EQ(SavedWith("N2"), 5);
    paint.StateTick(item, At(1.4f));
    EXPECT_TRUE(Painted(*late, *patterns[1]));
    EXPECT_EQ(SavedWith("N2"), 6);
}

TEST_F(ItemEffectsTest, LeavingThePaintStatePaintsUpToWhereItWas) {
    std::vector<NekoAction*> cats = AddCats(5);
    Animator& item = PaintItem();
    ItemPaintSet paint;
    paint.StateEnter(item, At(0));
    paint.StateTick(item, At(0.3f));
    // Exit catches up from the last tick: 0.3 * 5 = 1.5 had painted one cat, and 0.7 * 5 = 3.5
    // makes it three. The other two keep their old look although their records already say N2.
    paint.StateExit(item, At(0.7f));
    EXPECT_EQ(paint.paintedCount(), 3);
    EXPECT_TRUE(Painted(*cats[2], *patterns[1]));
    EXPECT_FALSE(Painted(*cats[3], *patterns[1]));
    EXPECT_EQ(cats[4]->param->csvCell->id, "N2");
}

// An item back from the save has no reference kind: it paints into the cat kind of its own
// pattern, or, when no cat kind wears that pattern, leaves the cats as their records keep them.
TEST_F(ItemEffectsTest, PaintFromTheSaveShowsOnlyWhatTheRecordsBringBack) {
    Animator& lost = PaintItem(false);
    ItemPaintSet paint;
    paint.StateEnter(lost, At(0));
    paint.StateTick(lost, At(1.0f));
    // The field has no cats yet, so a full pass must cope with an empty folder.
    EXPECT_EQ(paint.paintedCount(), 0);

    std::vector<NekoAction*> cats = AddCats(2);
    // The same behaviour object is entered again, now with cats present. I0 carries pattern 1,
    // which no cat kind wears, so look, kind and record all stay N0.
    paint.StateEnter(lost, At(0));
    paint.StateTick(lost, At(1.0f));
    for (NekoAction* cat : cats) {
        EXPECT_FALSE(Painted(*cat, *patterns[1]));
        EXPECT_EQ(cat->param->csvCell->id, "N0");
    }
    EXPECT_EQ(SavedWith("N0"), 2);

    // I3 carries pattern 2, so N2 can be found from the pattern alone, without a reference.
    Animator& restored = PaintItem(false, "I3");
    ItemPaintSet repaint;
    repaint.StateEnter(restored, At(0));
    repaint.StateTick(restored, At(1.0f));
    for (NekoAction* cat : cats) {
        EXPECT_TRUE(Painted(*cat, *patterns[2]));
        EXPECT_EQ(cat->param->csvCell->id, "N2");
    }
    EXPECT_EQ(SavedWith("N2"), 2);
}

TEST_F(ItemEffectsTest, FlightToTheCentreClampsTheCurveAndRaisesEverySprite) {
    SceneObject& obj = Add("I0", {2, -3, 0.5f});
    world.engine.RunFixedFrame();
    Animator& item = *obj.GetComponent<Animator>();
    const Vec3 start = obj.transform().position();
    const Vec3 centre = GlobalParam::limits().screenCenter;
    ItemRotate rotate;
    // The keys overshoot on purpose: -0.5 must act as 0 and 1.5 as 1. Past the last key the value
    // stays 0.5, which is why progress 3 gives the same place as 1.
    rotate.movingCurve = AnimationCurve({{0, 0}, {0.25f, -0.5f}, {0.5f, 1.5f}, {1, 0.5f}});
    rotate.StateEnter(item, At(0));
    struct Step {
        float progress, fraction;
    };
    for (const Step& step : {Step{0.25f, 0}, Step{0.5f, 1}, Step{1.0f, 0.5f}, Step{3.0f, 0.5f}}) {
        rotate.StateTick(item, At(step.progress));
        const Vec3 p = obj.transform().position();
        EXPECT_NEAR(p.x, start.x + (centre.x - start.x) * step.fraction, 1e-4) << step.progress;
        EXPECT_NEAR(p.y, start.y + (centre.y - start.y) * step.fraction, 1e-4) << step.progress;
        // Only x and y travel; the depth stays at its starting value.
        EXPECT_FLOAT_EQ(p.z, start.z);
    }
    rotate.StateExit(item, At(1.2f));
    // The curve ended halfway, yet leaving the state puts the item exactly on the centre.
    EXPECT_NEAR(obj.transform().position().x, centre.x, 1e-5);
    EXPECT_EQ(obj.GetComponent<SpriteRenderer>()->sortingOrder(), 1005);
    EXPECT_EQ(obj.FindChild("Shadow")->GetComponent<SpriteRenderer>()->sortingOrder(), 1004);
    // The stars are created next to the item, under the same parent, not as its child.
    EXPECT_NE(obj.transform().parent()->object().FindChild("Stars"), nullptr);
}

TEST_F(ItemEffectsTest, CornerFlightEasesOutAndDriftsBackPastTheEnd) {
    SceneObject& obj = Add("I0", {1, 1, 0});
    world.engine.RunFixedFrame();
    Animator& item = *obj.GetComponent<Animator>();
    const Vec3 start = obj.transform().position();
    const auto& limits = GlobalParam::limits();
    ItemMoveCollection move;
    move.StateEnter(item, At(0));
    struct Step {
        float progress, fraction;
    };
    // The fraction is p * (2 - p): 0.5 * 1.5 = 0.75 and 1 * 1 = 1, then it falls again, 1.5 * 0.5
    // = 0.75. At 2.5 the product is -1.25, which is held at 0, so the item never passes behind its
    // start.
    for (const Step& step :
         {Step{0.5f, 0.75f}, Step{1, 1}, Step{1.5f, 0.75f}, Step{2, 0}, Step{2.5f, 0}}) {
        move.StateTick(item, At(step.progress));
        EXPECT_NEAR(obj.transform().position().x,
                    start.x + (limits.limit1.x - start.x) * step.fraction, 1e-4);
        EXPECT_NEAR(obj.transform().position().y,
                    start.y + (limits.limit2.y - start.y) * step.fraction, 1e-4);
    }
}

// The key is counted the moment the key item is used, with its record's removal; the key
// state only shows it arriving, however often it is entered, and a second use counts nothing.
TEST_F(ItemEffectsTest, AKeyItemCountsItsKeyWhenUsedAndItsStateOnlyShowsIt) {
    SceneObject& key = Add("I2");
    world.engine.RunFixedFrame();
    const int before = hub->saveData->GetKeyNumber();
    ItemAction& item = *key.GetComponent<ItemAction>();
    const std::string slot = "ParamItem" + std::to_string(item.param->saveIndex);
    // Without this check, the later test for a missing record would also pass if none had ever
    // been written.
    ASSERT_TRUE(world.prefs().HasKey(slot));
    item.TouchObjectEnded();
    EXPECT_EQ(hub->saveData->GetKeyNumber(), before + 1);
    EXPECT_FALSE(world.prefs().HasKey(slot));
    ItemKeyGet state;
    state.StateEnter(*key.GetComponent<Animator>(), At(0));
    // Entered twice on purpose: neither entry may add to the count, which still has to be `before
    // + 1` at the end.
    state.StateEnter(*key.GetComponent<Animator>(), At(0));
    item.TouchObjectEnded();
    EXPECT_EQ(hub->saveData->GetKeyNumber(), before + 1);
}

// The authored graphs: let go, the paint can paints every cat and goes; the key gives one key.
TEST_F(ItemEffectsTest, LetGoItemsRunTheirEffectAndVanish) {
    std::vector<NekoAction*> cats = AddCats(3);
    SceneObject& can = Add("I0");
    can.GetComponent<CharaAction>()->refNekoCell = RowOf("N2");
    SceneObject& key = Add("I2");
    world.engine.RunFixedFrame();
    const int keys = hub->saveData->GetKeyNumber();
    // Both items are destroyed while the loop runs, so it watches these handles, which turn false,
    // and not the references.
    Ref<SceneObject> canRef = &can, keyRef = &key;
    can.GetComponent<ItemAction>()->TouchObjectEnded();
    key.GetComponent<ItemAction>()->TouchObjectEnded();
    // Stops as soon as both are gone. The limit of 240 frames, four seconds, turns an item that
    // never vanishes into a failed check instead of an endless loop.
    for (int i = 0; i < 60 * 4 && (canRef || keyRef); ++i) world.engine.RunFixedFrame();
    EXPECT_FALSE(canRef);
    EXPECT_FALSE(keyRef);
    for (NekoAction* cat : cats) {
        EXPECT_TRUE(Painted(*cat, *patterns[1]));
        EXPECT_EQ(cat->param->csvCell->id, "N2");
    }
    EXPECT_EQ(SavedWith("N2"), 3);
    EXPECT_EQ(hub->saveData->GetKeyNumber(), keys + 1);
}

}  // namespace
}  // namespace wd::game
