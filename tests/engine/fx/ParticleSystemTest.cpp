// The particle emitter in a real scene: the burst and the rate over the duration, motion
// under gravity and drag, colour and size over life, the cap, the emitter that removes itself,
// and drawing through the batcher in its layer.
#include <gtest/gtest.h>

#include "../render/SceneRenderFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderTexture.h"

namespace wd {
namespace {

// Runs an emitter in a real engine frame by frame and checks its list of particles, their colour
// and size over life, and the drawn pixels. The tests set the emitter's fields after adding it but
// before the first frame, so a burst on start already uses them. A frame lasts a sixtieth of a
// second, which the expected ages and speeds build on.
class ParticleSystemTest : public test::SceneRenderFixture {
protected:
    ParticleSystem& Emitter(Scene& s, Vec3 at = {}) {
        SceneObject& obj = s.CreateObject("Emitter");
        obj.transform().SetPosition(at);
        return obj.AddComponent<ParticleSystem>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFixedFrame();
    }
};

TEST_F(ParticleSystemTest, BurstsWhenPlayedThenEmitsAtItsRateUntilTheDurationEnds) {
    Scene& s = Start();
    ParticleSystem& ps = Emitter(s, {1, 2, 0});
    ps.playOnStart = false;
    ps.burstCount = 5;
    ps.rateOverTime = 30;
    ps.duration = 0.5f;
    // A life of ten seconds outlasts the test, so the particle count equals the number emitted.
    ps.startLifetime = {10, 10};
    ps.startSpeed = {0, 0};
    Frames(1);
    EXPECT_TRUE(ps.particles().empty());  // not played on start
    ps.Play();
    ASSERT_EQ(ps.particles().size(), 5u);
    EXPECT_EQ(ps.particles()[0].position, Vec2(1, 2));
    Frames(60);
    EXPECT_FALSE(ps.isEmitting());
    // Sixty frames are one second, twice the duration, yet only 30 * 0.5 = 15 particles join the
    // burst of 5. One more or less is allowed for rounding at the end.
    EXPECT_NEAR(static_cast<int>(ps.particles().size()), 5 + 15, 1);

    ps.maxParticles = 21;
    // About 20 are alive, so the cap of 21 cuts this request short.
    ps.Emit(10);
    EXPECT_EQ(ps.particles().size(), 21u);
}

TEST_F(ParticleSystemTest, ParticlesFallSlowDownChangeOverLifeAndTheEmitterCanRemoveItself) {
    Scene& s = Start();
    ParticleSystem& ps = Emitter(s);
    ps.burstCount = 1;
    ps.startLifetime = {1, 1};
    ps.startSpeed = {2, 2};
    ps.direction = 0;
    ps.spread = 0;
    ps.gravity = 6;
    ps.startColor = {1, 0, 0, 1};
    ps.endColor = {0, 0, 1, 0};
    ps.fadeIn = 0.5f;
    ps.startSize = {2, 2};
    ps.endSizeFactor = 0.5f;
    ps.destroyWhenDone = true;
    Frames(1);  // the burst before the first tick
    // A copy, not a reference, because the following frames change the particle in place.
    const ParticleSystem::Particle first = ps.particles().at(0);
    Frames(29);
    const ParticleSystem::Particle& p = ps.particles().at(0);
    EXPECT_NEAR(p.age, 0.5f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, first.velocity.y - 6 * 29 / 60.0f, 1e-3f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_GT(p.position.x, 0.9f);
    const Color c = ps.ColorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);  // halfway faded out, just faded in
    // Halfway through life the factor is halfway from 1 to 0.5, so 2 * 0.75 = 1.5.
    EXPECT_NEAR(ps.SizeOf(p), 1.5f, 1e-3f);

    // Set only now, so that the speeds checked above come from gravity alone.
    ps.drag = 1;
    const float speed = ps.particles().at(0).velocity.x;
    Frames(1);
    EXPECT_LT(ps.particles().at(0).velocity.x, speed);

    // Taken while the emitter still exists; it reads as empty once the object is gone, when ps may
    // no longer be used.
    Ref<SceneObject> emitter = &ps.object();
    Frames(31);
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleSystemTest, DrawsItsParticlesInItsOwnLayerOverASpriteBelow) {
    Scene& s = Start();
    SpriteRenderer& back = AddSprite(s, "Back", Square(test::kRed, 8));
    back.SetSortingLayerName("Front");
    ParticleSystem& ps = Emitter(s);
    const auto dot = Square(test::kGreen, 4);
    ps.sprites = {dot.get()};
    ps.burstCount = 1;
    ps.startSpeed = {0, 0};
    ps.startLifetime = {5, 5};
    ps.SetSortingLayerName("Front");
    ps.sortingOrder = 1;
    Frames(1);
    RenderTexture target(64, 64);
    renderer->RenderToTexture(engine, target);
    const test::Readback px(target);
    EXPECT_TRUE(px.Is(32, 32, test::kGreen));
    EXPECT_TRUE(px.Is(10, 32, test::kRed));  // the sprite shows around the particle

    // Both share a layer, so the order decides. No frame runs in between: the new order counts at
    // the next drawing.
    ps.sortingOrder = -1;
    renderer->RenderToTexture(engine, target);
    EXPECT_TRUE(test::Readback(target).Is(32, 32, test::kRed));
}

}  // namespace
}  // namespace wd
