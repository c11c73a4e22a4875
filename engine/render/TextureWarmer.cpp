/*
 * Warms queued sprites a step per Tick. Once the start delay has run out, the head item's sheet
 * and then its mask are decoded aside and uploaded in bands, and when neither waits any more the
 * sprite is drawn once into a tiny target and dropped. inFlight_ marks the texture being worked
 * on; while it is set no other decode starts, and the head item must stay queued because it keeps
 * that texture alive.
 */
#include "engine/render/TextureWarmer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"

namespace wd {
namespace {

bool Waiting(const Texture* texture) {
    return texture != nullptr && texture->PendingDecoding().has_value();
}

}  // namespace

TextureWarmer::~TextureWarmer() {
    // After get() the future is no longer valid, and waiting on it then would be undefined.
    if (inFlight_ && inFlight_->decoding.valid()) inFlight_->decoding.wait();
}

void TextureWarmer::Add(const Sprite& sprite, const Material* material) {
    queue_.push_back({sprite, material ? std::optional<Material>(*material) : std::nullopt});
}

void TextureWarmer::Tick() {
    Renderer* renderer = engine().services().Find<Renderer>();
    if (renderer == nullptr || done()) return;
    if (startAfterFrames > 0) {
        --startAfterFrames;
        return;
    }
    if (inFlight_) {
        UploadBand();
        return;  // one band a frame
    }
    // Asked again after each finished texture, so the draw comes only when neither sheet nor mask
    // waits.
    if (StartDecode()) return;
    DrawOnce(queue_.front());
    queue_.pop_front();
}

bool TextureWarmer::StartDecode() {
    const Item& item = queue_.front();
    // A pattern is not uploaded: its first draw decodes it into the creatures' atlas.
    for (const Texture* texture : {&item.sprite.GetTexture(), item.sprite.Mask()}) {
        if (!Waiting(texture)) continue;
        inFlight_.emplace(Decode{texture, texture->PendingDecoding()->RunAside(), {}, 0});
        return true;
    }
    return false;
}

void TextureWarmer::UploadBand() {
    Decode& decode = *inFlight_;
    if (!decode.pixels) {
        // A deferred decode reports deferred, not timeout, so it falls through to get() and runs
        // here.
        if (decode.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return;
        try {
            decode.pixels.emplace(decode.decoding.get());
        } catch (const std::runtime_error&) {
            // Left pending and passed over: its first draw reports it, as it would unwarmed.
            queue_.pop_front();
            // Had the item stayed at the head, StartDecode would find its file still pending and
            // decode it again and again.
            inFlight_.reset();
            return;
        }
    }
    const Texture& texture = *decode.texture;
    const Texture::Decoded& texels = *decode.pixels;
    // A sheet 2048 texels wide goes up 128 rows a frame, so 1024 rows take 8 frames. The outer max
    // keeps very wide images moving by a row.
    const int rows = std::max(1, kTexelsPerFrame / std::max(1, texels.width));
    texture.FinishDecodingRows(texels, decode.nextRow, rows);
    decode.nextRow += rows;
    // Done with the last band, or drawn (and so uploaded whole) meanwhile.
    if (decode.nextRow >= texels.height || !texture.PendingDecoding()) inFlight_.reset();
}

void TextureWarmer::DrawOnce(const Item& item) {
    Renderer& renderer = *engine().services().Find<Renderer>();
    if (!target_) target_ = std::make_unique<RenderTexture>(4, 4);
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    // Saved because the rest of the frame must go on drawing where it did before the target was
    // bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    target_->Bind();
    Camera2D view;
    view.SetScreenSize(4, 4);
    SpriteBatch& batch = renderer.batch();
    batch.Begin(view.ViewProjection());
    batch.SubmitSprite(item.sprite, Affine2D::Compose({0, 0}, 0, {1, 1}), Color::White(), false,
                       false, item.material ? &*item.material : nullptr, {});
    batch.End();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace wd
