// Files decoded ahead, many at once and more than decode side by side, each arrive whole:
// a sheet and a fur mask (alpha only) draw exactly as the file's own texels handed over
// directly, a picture shrunk as it decodes as the same file decoded at its first draw.
#include <stb/stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneRenderFixture.h"

namespace wd {
namespace {

class TextureDecodingTest : public test::SceneRenderFixture {
protected:
    std::vector<std::uint8_t> Picture(const std::shared_ptr<Texture>& texture) {
        return DrawnAlone(
            Sprite(texture, {0, 0, texture->Width(), texture->Height()}, {0.5f, 0.5f},
                   static_cast<float>(std::max(texture->Width(), texture->Height()))));
    }
    const std::string art = std::string(WD_SOURCE_DIR) + "/assets/art/";
};

/// The file's texels as stb_image gives them, uploaded as they are; `alphaOnly` keeps only
/// their alpha, as a mask's shader reads it.
std::shared_ptr<Texture> Direct(const std::string& path, bool alphaOnly) {
    int w = 0, h = 0, n = 0;
    stbi_uc* rgba = stbi_load(path.c_str(), &w, &h, &n, 4);
    EXPECT_NE(rgba, nullptr) << path;
    if (rgba == nullptr) return Texture::Blank(1, 1);
    if (alphaOnly)
        for (int i = 0; i < w * h; ++i) rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 0;
    auto texture = Texture::FromPixels(w, h, rgba);
    stbi_image_free(rgba);
    return texture;
}

TEST_F(TextureDecodingTest, ManyFilesDecodedAheadAtOnceDrawAsDecodedOnDemand) {
    struct Kind {
        const char* what;
        std::shared_ptr<Texture> (*load)(const std::string& path);
        std::shared_ptr<Texture> (*reference)(const std::string& path);
        const char* file;
    };
    const auto shrunk = [](const std::string& p) { return Texture::LoadShrunk(p, 1000, 96); };
    const Kind kinds[] = {
        {"sheet", [](const std::string& p) { return Texture::Load(p); },
         [](const std::string& p) { return Direct(p, false); }, "neko.png"},
        {"fur mask", [](const std::string& p) { return Texture::LoadAlpha(p); },
         [](const std::string& p) { return Direct(p, true); }, "neko.mask.png"},
        {"shrunk", shrunk, shrunk, "background.png"},
    };
    std::vector<std::pair<const Kind*, std::shared_ptr<Texture>>> ahead;
    for (const Kind& kind : kinds)
        for (int copy = 0; copy < 3; ++copy) ahead.emplace_back(&kind, kind.load(art + kind.file));
    for (const auto& [kind, texture] : ahead) texture->DecodeAhead();

    for (const auto& [kind, texture] : ahead) {
        texture->Preload();
        EXPECT_FALSE(texture->PendingDecoding()) << kind->what;
        EXPECT_EQ(Picture(texture), Picture(kind->reference(art + kind->file))) << kind->what;
    }
}

}  // namespace
}  // namespace wd
