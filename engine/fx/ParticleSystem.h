#pragma once
// A small sprite particle emitter: splashes of paint, bursts of stars. Particles are born at
// the object's world position and then live in the world on their own (moving the emitter
// later does not drag them along). Each one picks a sprite, a lifetime, a speed in a cone,
// a size and a spin; gravity pulls it, drag slows it, its colour and size go from the start
// values to the end values over its life, fading in over the first part if asked.
// It draws through the one sprite batcher, sorted by its own layer and order like a sprite.
//
//   auto& stars = obj.AddComponent<ParticleSystem>();
//   stars.sprites = {&star0, &star1};
//   stars.burstCount = 12;
//   stars.startSpeed = {2, 4};
//   stars.endColor = {1, 1, 1, 0};
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LayerRef.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace wd {

class ParticleSystem : public Renderable {
public:
    /// A closed range a value is drawn from, uniformly (min == max gives that value).
    struct Range {
        float min = 0;
        float max = 0;
    };
    /// One live particle, in world units.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;         ///< degrees
        float angularVelocity = 0;  ///< degrees per second
        float age = 0;
        float lifetime = 1;
        float startSize = 1;
        const Sprite* sprite = nullptr;
    };

    // Emission.
    /// Seconds during which `rateOverTime` emits; with `looping`, the emission never ends.
    float duration = 1;
    bool looping = false;
    /// Particles per second while emitting.
    float rateOverTime = 0;
    /// Particles born at once when playing starts.
    int burstCount = 0;
    /// Starts playing before the component's first frame (its authored values all set).
    bool playOnStart = true;
    /// The most particles alive at once; births beyond it are dropped.
    int maxParticles = 256;
    /// Particles are born this far (at most) from the object's position.
    float spawnRadius = 0;
    /// Destroys the emitter's object once the emission has ended and no particle is left.
    bool destroyWhenDone = false;

    // Each particle at birth.
    /// The sprites a particle is drawn with, one picked at random; none draws nothing.
    std::vector<const Sprite*> sprites;
    Range startLifetime{1, 1};
    /// World units per second, in a cone of `spread` degrees around `direction`.
    Range startSpeed{1, 1};
    /// Degrees, counter-clockwise from +x (90 = up).
    float direction = 90;
    /// The cone's full width in degrees (360: every way).
    float spread = 360;
    /// Multiplies the sprite's own size.
    Range startSize{1, 1};
    Range startRotation{0, 0};
    Range angularVelocity{0, 0};

    // Over its life.
    /// World units per second squared, pulling down (negative lifts).
    float gravity = 0;
    /// The fraction of speed lost per second.
    float drag = 0;
    /// The particle's size at the end of its life, as a factor of its start size.
    float endSizeFactor = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// The part of the life (0..1) over which a particle fades in from transparent.
    float fadeIn = 0;

    // Drawing.
    /// Null: the material of the sprite renderer on the same object when
    /// `useSpriteRendererMaterial`, else the plain sprite shader.
    std::shared_ptr<const Material> material;
    /// Draws with the material of this object's SpriteRenderer (its own copy once made), so
    /// a pattern set on the renderer shows on the particles too.
    bool useSpriteRendererMaterial = false;
    const std::string& sortingLayerName() const { return layer_.name(); }
    void SetSortingLayerName(std::string name) { layer_.SetName(std::move(name)); }
    int sortingOrder = 0;

    /// Starts (again) from the beginning: the burst now, then the rate for `duration`.
    void Play();
    /// Ends the emission; live particles play out.
    void Stop();
    /// Births `count` particles now.
    void Emit(int count);
    /// Emitting now (playing and within the duration).
    bool isEmitting() const { return playing_; }
    /// Emitting, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// A particle's colour and size at its age (what is drawn).
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Setup() override;
    void Tick() override;
    void Submit(RenderContext& context) override;

private:
    float Draw(Range range);
    void Advance(float dt);
    void EmitOverTime(float dt);

    std::vector<Particle> particles_;
    LayerRef layer_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;  // fractions of a particle owed by the rate
};

}  // namespace wd
