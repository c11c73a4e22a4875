#pragma once
// Gets pictures ready before play first shows them, so that no frame of play stalls on a
// file being decoded or on the driver's first use of a texture and a shader state. Each
// sheet is decoded on a worker thread (inline where threads cannot start) and, on the main
// thread, uploaded and drawn once, small and out of sight, with the material it will be
// drawn with: one picture a frame, in the order given.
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

    void Tick() override;

private:
    struct Item {
        Sprite sprite;
        std::optional<Material> material;
    };
    struct Decode {
        const Texture* texture;  ///< kept alive by the head item, which waits for it
        std::future<Texture::Decoded> pixels;
    };

    /// Starts decoding the next texture of the head item that still waits for its file;
    /// false when none does.
    bool StartDecode();
    void DrawOnce(const Item& item);

    std::deque<Item> queue_;
    std::optional<Decode> inFlight_;
    std::unique_ptr<RenderTexture> target_;
};

}  // namespace wd
