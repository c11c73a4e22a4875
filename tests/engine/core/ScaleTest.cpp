// A full play field: thousands of creatures with a few components each, built in one scene
// build, ticked, searched, half of them destroyed in one frame and as many spawned again;
// ticks and tree order must come out right at that size, within a loose time budget.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {
namespace {

struct Walk : Component {
    int ticks = 0;
    void Tick() override {
        ++ticks;
        transform().Translate({0.01f, 0, 0});
    }
};
struct Blink : Component {
    void Tick() override { ++blinks; }
    int blinks = 0;
};

TEST(Scale, FiveThousandCreaturesBuildTickAndGoInLinearTime) {
    constexpr int kCreatures = 5000;
    TemplateRef neko = MakeTemplate("Neko", [](SceneObject& root) {
        root.AddComponent<Walk>();
        SceneObject& body = root.scene().CreateObject("Body", &root);
        body.AddComponent<Blink>();
        root.scene().CreateObject("Shadow", &body).AddComponent<Blink>();
        root.scene().CreateObject("Tail", &root);
    });
    Engine engine;
    engine.scenes().Register("Field", [&](Scene& s) {
        SceneObject& folder = s.CreateObject("Neko");
        for (int i = 0; i < kCreatures; ++i)
            s.Instantiate(*neko, {0, static_cast<float>(i), 0}, 0, &folder);
    });
    auto start = std::chrono::steady_clock::now();
    Scene& scene = engine.StartScene("Field");
    SceneObject& folder = *scene.Find("Neko");
    ASSERT_EQ(folder.transform().childCount(), kCreatures);
    EXPECT_EQ(scene.objectCount(), static_cast<size_t>(1 + 4 * kCreatures));
    for (int f = 0; f < 10; ++f) engine.RunFixedFrame();
    for (int i = 0; i < kCreatures; i += 2) scene.Destroy(folder.transform().GetChild(i).object());
    engine.RunFixedFrame();
    for (int i = 0; i < kCreatures; ++i) scene.Instantiate(*neko, {}, 0, &folder);
    for (int f = 0; f < 10; ++f) engine.RunFixedFrame();
    ASSERT_NE(scene.Find("Neko/Neko/Body/Shadow"), nullptr);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(folder.transform().childCount(), kCreatures / 2 + kCreatures);
    Walk* oldest = folder.transform().GetChild(0).object().GetComponent<Walk>();
    EXPECT_EQ(oldest->ticks, 21);
    EXPECT_NEAR(oldest->transform().position().x, 0.21f, 1e-4f);
    EXPECT_EQ(folder.transform().GetChild(kCreatures / 2).object().GetComponent<Walk>()->ticks, 10);
    EXPECT_LT(seconds, 3.0);
}

}  // namespace
}  // namespace wd::test
