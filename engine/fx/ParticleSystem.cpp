/*
 * Simulates particles in world space and submits them as sprites. Each Tick ages and moves the
 * live ones, drops the expired and then emits what the rate owes, so a newborn first moves on the
 * next frame. Play resets the clock and the owed fraction before it emits the burst. Colour and
 * size are worked out from a particle's age when drawn, not stored.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"

namespace wd {

namespace {

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A lifetime of zero or less counts as fully spent, which also keeps the division valid.
float LifeFraction(const ParticleSystem::Particle& p) {
    return p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.0f;
}

}  // namespace

// Particles still alive are kept and count towards maxParticles, so a replay may birth less than
// the full burst.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

float ParticleSystem::Draw(Range range) { return engine().random().Range(range.min, range.max); }

void ParticleSystem::Emit(int count) {
    const Vec2 origin = transform().position().xy();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Half the spread falls to either side: direction 90 with spread 60 gives headings from 60
        // to 120 degrees.
        const float heading =
            (direction + engine().random().Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
        const float speed = Draw(startSpeed);
        p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
        p.position = origin;
        if (spawnRadius > 0) {
            const float around = engine().random().Range(0.0f, 2 * kPi);
            // Area grows with the square of the distance, so the square root spreads births evenly
            // over the disc instead of crowding the centre.
            const float distance = spawnRadius * std::sqrt(engine().random().Value());
            p.position += Vec2(std::cos(around), std::sin(around)) * distance;
        }
        p.rotation = Draw(startRotation);
        p.angularVelocity = Draw(angularVelocity);
        p.lifetime = Draw(startLifetime);
        p.startSize = Draw(startSize);
        if (!sprites.empty())
            p.sprite = sprites[static_cast<size_t>(
                engine().random().Range(0, static_cast<int>(sprites.size())))];
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = LifeFraction(p);
    Color c = LerpColor(startColor, endColor, t);
    if (fadeIn > 0 && t < fadeIn) c.a *= t / fadeIn;
    return c;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.startSize * Lerp(1.0f, endSizeFactor, LifeFraction(p));
}

void ParticleSystem::Setup() {
    if (playOnStart) Play();
}

void ParticleSystem::Tick() {
    const float dt = engine().time().deltaTime();
    Advance(dt);
    if (playing_) EmitOverTime(dt);
    if (destroyWhenDone && !isAlive()) scene().Destroy(object());
}

void ParticleSystem::Advance(float dt) {
    // Held at zero so that strong drag stops a particle rather than reversing it; drag 2 over 0.1
    // s keeps 0.8 of the velocity.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleSystem::EmitOverTime(float dt) {
    // Only the part of the frame within the duration emits: at 0.95 s of 1 s, a 0.1 s frame counts
    // as 0.05 s.
    const float emitting = looping ? dt : std::max(0.0f, std::min(dt, duration - elapsed_));
    elapsed_ += dt;
    emitDebt_ += rateOverTime * emitting;
    // Whole particles are born and the rest carries over: a debt of 1.5 births 1 and leaves 0.5
    // for the next frame.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!looping && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Submit(RenderContext& context) {
    const Material* drawWith = material.get();
    if (!drawWith && useSpriteRendererMaterial)
        if (const auto* renderer = object().GetComponent<SpriteRenderer>())
            drawWith = renderer->drawMaterial();
    // The particles share the emitter's current z, so moving it in depth re-sorts those already in
    // flight.
    const SortKey key{layer_.Index(engine()), sortingOrder, transform().position().z};
    for (const Particle& p : particles_) {
        if (!p.sprite) continue;
        const float size = SizeOf(p);
        context.batch.SubmitSprite(*p.sprite,
                                   Affine2D::Compose(p.position, p.rotation, {size, size}),
                                   ColorOf(p), false, false, drawWith, key);
    }
}

}  // namespace wd
