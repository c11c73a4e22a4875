/*
 * Wraps the entire texture in a new sprite, then derives from the main camera's view both the
 * scale that covers the screen and the size of a texel on it, which decides the sampling.
 */
#include "game/control/FullScreenSprite.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace wd::game {

void FullScreenSprite::SetSpriteFromTexture(std::shared_ptr<Texture> texture) {
    SpriteRenderer* renderer = object().GetComponent<SpriteRenderer>();
    if (!texture && renderer && renderer->sprite()) texture = renderer->sprite()->SharedTexture();
    if (!renderer || !texture) return;
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    auto sprite = std::make_shared<const Sprite>(texture, whole, Vec2{0.5f, 0.5f}, kPixelsPerUnit);
    renderer->SetSprite(sprite);
    const Screen screen = ScreenOf(engine());
    const Vec3 tr = Camera::Main(engine())->ScreenToWorldPoint(
        {static_cast<float>(screen.width), static_cast<float>(screen.height), 0});
    const Vec2 size = sprite->LocalMax() - sprite->LocalMin();
    // The larger ratio wins, so both directions are covered. For a 10 by 10 sprite with tr at (10,
    // 5) the ratios are 0.5 and 1, giving s = 2.
    const float s = std::max(tr.y / size.y, tr.x / size.x) * 2;
    transform().SetLocalScale({s, s, 1});
    // World units per texel times screen pixels per world unit: s = 2 on a screen 1080 high with
    // tr.y = 5 gives 2.16.
    const float pixelsPerTexel =
        s / kPixelsPerUnit * static_cast<float>(screen.height) / (2 * tr.y);
    SampleAsShown(*texture, screen, pixelsPerTexel);
}

void FullScreenSprite::SampleAsShown(Texture& texture, const Screen& screen, float pixelsPerTexel) {
    texture.SetSampling(screen.ShowsTexelForPixel(texture.Width(), texture.Height(), pixelsPerTexel)
                            ? Texture::Sampling::Nearest
                            : Texture::Sampling::Linear);
}

}  // namespace wd::game
