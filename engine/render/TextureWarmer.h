#pragma once
// Gets pictures ready before play first shows them, so that no frame of play stalls on a
// file being decoded or on the driver's first use of a texture and a shader state. Each
// sheet is decoded on a worker thread (inline where threads cannot start) and, on the main
// thread, uploaded a band of rows a frame (a whole large sheet in one frame is a hitch of its
// own) and drawn once, small and out of sight, with the material it will be drawn with: one
// picture at a time, in the order given.
//
// Put it on an object of a scene that shows something else meanwhile (the boot logo), or of
// the play scene itself for what its first frame does not need. Needs the Renderer service;
// without one (no GL) it does nothing.
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace wd {

class TextureWarmer : public Component {
public:
    ~TextureWarmer() override;

    /// Queues a sprite: its sheet and mask are decoded, then it is drawn once with `material`
    /// (null: the sprite shader).
    void Add(const Sprite& sprite, const Material* material = nullptr);
    /// Frames it lets pass before its first piece of work: a scene's first frame decodes what
    /// it draws itself, and should have the time (and the memory) to itself.
    int startAfterFrames = 0;

    /// Nothing left to warm.
    bool done() const { return queue_.empty() && !inFlight_; }
    /// A decoded picture is on its way to the GPU, some of its bands still to come.
    bool uploading() const { return inFlight_ && inFlight_->pixels; }

    void Tick() override;

private:
    struct Item {
        Sprite sprite;
        std::optional<Material> material;
    };
    struct Decode {
        const Texture* texture;  ///< kept alive by the head item, which waits for it
        std::future<Texture::Decoded> decoding;
        /// Once decoded: the texels, and the first row not yet uploaded.
        std::optional<Texture::Decoded> pixels;
        int nextRow = 0;
    };

    /// At most this many texels reach the GPU in a frame.
    static constexpr int kTexelsPerFrame = 512 * 512;

    /// Starts decoding the next texture of the head item that still waits for its file;
    /// false when none does.
    bool StartDecode();
    /// Takes the decoded texels once they are ready and uploads the next band of them.
    void UploadBand();
    void DrawOnce(const Item& item);

    std::deque<Item> queue_;
    std::optional<Decode> inFlight_;
    std::unique_ptr<RenderTexture> target_;
};

}  // namespace wd
