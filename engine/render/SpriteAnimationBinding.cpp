/*
 * Turns a curve value into a change on the target's SpriteRenderer, looked up again at each call,
 * so a setter is tied to no object. The colour setters share one helper; the frame setter owns its
 * list of pointers but not the sprites, which must outlive it.
 */
#include "engine/render/SpriteAnimationBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace wd {
namespace {

void SetChannel(SceneObject& target, float Color::*channel, float value) {
    if (auto* r = target.GetComponent<SpriteRenderer>()) {
        Color c = r->color();
        c.*channel = value;
        r->SetColor(c);
    }
}

}  // namespace

void SetSpriteAlpha(SceneObject& target, float value) { SetChannel(target, &Color::a, value); }
void SetSpriteColorR(SceneObject& target, float value) { SetChannel(target, &Color::r, value); }
void SetSpriteColorG(SceneObject& target, float value) { SetChannel(target, &Color::g, value); }
void SetSpriteColorB(SceneObject& target, float value) { SetChannel(target, &Color::b, value); }

std::function<void(SceneObject&, float)> SpriteFrameSetter(std::vector<const Sprite*> frames) {
    return [frames = std::move(frames)](SceneObject& target, float value) {
        auto* r = target.GetComponent<SpriteRenderer>();
        if (!r || frames.empty()) return;
        const float last = static_cast<float>(frames.size() - 1);
        // Clamped before the cast, as a negative float has no unsigned value: with three frames
        // 1.9 gives 1, -0.5 gives 0 and 7 gives 2.
        const auto index = static_cast<std::size_t>(std::clamp(std::floor(value), 0.0f, last));
        r->SetSprite(frames[index]);
    };
}

}  // namespace wd
