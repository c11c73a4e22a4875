/*
 * Checks two effects of MyParticle in a running field: the star burst at a target and the liquid
 * splash of a reset. The fixture first provides a GL context and a renderer, then starts the
 * field, where a callback creates the particle component and hands it to the hub. Each test sets
 * off one effect, steps frames and looks at the object that carries it: who its parent is, where
 * it stands, what its material holds and how long it stays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "InputWorld.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/input/MyParticle.h"

namespace wd::game {
namespace {

using test::FolderType;

std::shared_ptr<Texture> Pattern() {
    const std::uint8_t pixels[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                     0,   0, 255, 255, 255, 255, 255, 255};
    return Texture::FromPixels(2, 2, pixels, Texture::Wrap::Repeat);
}

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The creature material is made by the renderer, which needs a GL context.
        static std::unique_ptr<GlContext> gl = GlContext::Headless(8, 8);
        field.world.engine.services().Set(std::make_unique<Renderer>());
        // The default cat (the first cat row) wears pattern 1.
        const std::string catalogue =
            test::Catalogue({test::Row("N", "001", "Neko", 1, 0, 1), test::Row("?", "", "Neko", 0),
                             test::Row("I1", "002", "Item"), test::Row("B1", "", "Balloon")});
        hub = &field.Start(
            [this](Scene& scene, ControlSequence& h) {
                // The member hub is assigned once Start has returned, so the callback works with
                // the reference it is given.
                particle = &scene.CreateObject("MyParticle").AddComponent<MyParticle>();
                particle->controlSequence = &h;
                particle->objArray = content::MakeEffectTemplates(scene.engine());
                h.particle = particle;
            },
            catalogue);
    }

    // Declared before the field, which is built from its path, and therefore destroyed after it.
    test::TempFolder dir;
    test::InputWorld field{dir.Path()};
    ControlSequence* hub = nullptr;
    MyParticle* particle = nullptr;
};

TEST_F(ParticleTest, ASparkleOutlivesItsTargetForItsThreeSeconds) {
    Scene& scene = *field.world.engine.activeScene();
    // The star goes under the target's parent, beside the target, so destroying the target does
    // not take it along.
    SceneObject& parent = scene.CreateObject("Field");
    SceneObject& target = scene.CreateObject("Item", &parent);
    target.transform().SetPosition({1, -2, 0});
    Ref<SceneObject> star = particle->AddStarParticle(target, MyParticle::ParticleType::Star);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->transform().parent(), &parent.transform());
    EXPECT_EQ(star->transform().position(), Vec3(1, -2, 0));
    scene.DestroyNow(target);
    field.Frames(1);
    ASSERT_TRUE(star);
    EXPECT_FALSE(star->GetComponent<ParticleSystem>()->particles().empty());  // the burst plays on
    // Together with the frame above this makes 179. At 60 frames a second the 180th completes the
    // three seconds.
    field.Frames(178);
    EXPECT_TRUE(star);
    field.Frames(1);
    EXPECT_FALSE(star);
}

TEST_F(ParticleTest, TheResetSplashShowsTheDefaultCatsPatternAtTheOrigin) {
    FolderControl& cats = *hub->GetFolder(FolderType::Neko);
    // Index 1 answers to pattern 1 in the catalogue's first cat row; the entry at 0 would expose a
    // wrong index.
    cats.textureArray = {Pattern(), Pattern()};
    particle->AddLiquidParticleFromReset();
    FolderControl& parking = *hub->removeTemporaryFolder();
    SceneObject* splash = parking.object().FindChild("LiquidParticle");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->transform().position(), Vec3(0, 0, 0));
    Material& material = splash->GetComponent<SpriteRenderer>()->material();
    EXPECT_EQ(material.GetTexture("_PatternTex"), cats.textureArray[1].get());
    EXPECT_EQ(material.GetInt("_Dir"), 0);
    field.Frames(1);
    EXPECT_EQ(parking.object().FindChild("ResetSplash"), nullptr);
    EXPECT_NE(parking.object().FindChild("LiquidParticle"), nullptr);
}

}  // namespace
}  // namespace wd::game
