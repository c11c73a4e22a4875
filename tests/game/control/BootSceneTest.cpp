/*
 * Plays the boot scene on a test clock and checks each stage of its hand-over to a small
 * substitute play scene. The logo component starts an asynchronous load, holds it until the logo
 * has played, then lets the new scene take over while a captured picture stays on top for a while.
 * The checks depend on running in time order, since each RunUntil carries on from the state the
 * last one left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BootWorld.h"
#include "content/BootScene.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/control/LogoAnim.h"

namespace wd::content {
namespace {

TEST(BootScene, PlaysTheLogoLoadsThePlayGroundAndFadesOverIt) {
    test::BootWorld world(1080, 1920, true);
    world.engine.services().Set(GameAssets::Load(WD_ASSET_DIR));
    RegisterScenes(world.engine);
    LoadFonts(world.engine, *world.renderer);
    world.engine.scenes().Register(kBootSceneName, BuildBoot);
    // The real play scene has its own tests: a cat on a meadow stands in for it here.
    world.engine.scenes().Register(kPlaySceneName, [](Scene& s) {
        SceneObject& cam = s.CreateObject("PlayCamera");
        cam.transform().SetPosition({0, 0, -10});
        Camera& camera = cam.AddComponent<Camera>();
        camera.SetMain(true);
        camera.SetBackgroundColor(Color::Bytes(190, 230, 200));
        s.CreateObject("Neko").AddComponent<SpriteRenderer>().SetSprite(
            &AssetsOf(s.engine()).SpriteNamed("neko_stand_down_0"));
    });
    world.engine.StartScene(kBootSceneName);
    // Looked up once here and read again after the scene change, which the LogoFade object
    // outlives.
    Ref<game::LogoAnim> anim = world.engine.Find("LogoFade")->GetComponent<game::LogoAnim>();

    world.RunUntil(1.0);
    EXPECT_TRUE(world.renderer->Screenshot(world.engine, "/tmp/wd-boot-1s.png"));
    EXPECT_TRUE(anim->asyncDic.empty());
    // One 60 Hz frame past 1.5 s, so the load due at that moment is already in asyncDic.
    world.RunUntil(1.5 + 1.0 / 60);
    ASSERT_EQ(anim->asyncDic.size(), 1u);
    // Sharing ownership keeps the load's flags readable after the switch, whatever becomes of the
    // dictionary entry.
    const std::shared_ptr<AsyncSceneLoad> load = anim->asyncDic.begin()->second;
    EXPECT_FALSE(load->allowSceneActivation);
    world.RunUntil(4.0);
    EXPECT_EQ(world.engine.activeScene()->name(), kBootSceneName)
        << "held back until the logo has played";
    // A load that may not activate waits at 0.9; isDone follows only once activation is allowed.
    EXPECT_NEAR(load->progress, 0.9f, 1e-6f);

    world.RunUntil(4.05);
    EXPECT_FALSE(anim->enabled());
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.engine.activeScene()->name(), kPlaySceneName);
    SceneObject* fadeImage = world.engine.Find("LogoFade/FadeCanvas/FadeImage");
    ASSERT_NE(fadeImage, nullptr) << "the captured picture lives on over the play scene";
    EXPECT_NE(fadeImage->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_TRUE(world.Logged("render tex: 1080,1920 => 540,960"));

    world.RunUntil(4.5);
    EXPECT_TRUE(world.renderer->Screenshot(world.engine, "/tmp/wd-boot-4.5s.png"));
    world.RunUntil(6.0);
    EXPECT_TRUE(world.renderer->Screenshot(world.engine, "/tmp/wd-boot-6s.png"));
    EXPECT_NE(world.engine.Find("LogoFade"), nullptr);
    world.RunUntil(7.1);
    // The capture falls between 4.0 and 4.05 s, so three seconds later is 7.05 s at the latest.
    EXPECT_EQ(world.engine.Find("LogoFade", true), nullptr) << "removed 3 s after the capture";
}

}  // namespace
}  // namespace wd::content
