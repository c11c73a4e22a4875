// Creatures built as the content builds them (a shadow and a body on one layer, each body
// with a material of its own in its own pattern and turn) cost the same draw calls however
// many there are: the calls follow the sorting layers and orders, not the crowd.
#include <array>
#include <string>
#include <vector>

#include "SceneRenderFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"

namespace wd {
namespace {

class CreatureCrowdDrawCalls : public test::SceneRenderFixture {
protected:
    /// Draw calls of one frame of `count` cats over the whole view.
    int DrawCallsFor(int count) {
        const std::string art = std::string(WD_SOURCE_DIR) + "/assets/art/";
        const SpriteAtlas atlas = SpriteAtlas::Load(art + "sprites.txt");
        const std::array<const char*, 5> names{"calico", "stripes", "galaxy", "gold", "zigzag"};
        std::vector<std::shared_ptr<Texture>> patterns;
        for (const char* name : names)
            patterns.push_back(
                Texture::Load(art + "patterns/" + name + ".png", Texture::Wrap::Repeat));
        auto shared = std::make_shared<const Material>(renderer->shaders().CreatureMaterial());
        Start([&](Scene& s) {
            for (int i = 0; i < count; ++i) {
                const Vec3 at{static_cast<float>(i % 40) * 0.25f - 5,
                              static_cast<float>(i / 40 % 40) * 0.25f - 5, 0};
                SpriteRenderer& shadow = AddSprite(s, "Shadow", nullptr, at);
                shadow.SetSprite(atlas.Find("shadow"));
                shadow.SetSortingLayerName("Default");
                SpriteRenderer& body = AddSprite(s, "Body", nullptr, at);
                body.SetSprite(atlas.Find(i % 2 ? "neko_walk_left_1" : "neko_stand_down_0"));
                body.SetSortingLayerName("Default");
                body.SetSortingOrder(1);
                body.SetFlipX(i % 3 == 0);
                body.SetSharedMaterial(shared);
                body.material().SetTexture("_PatternTex",
                                           patterns[static_cast<std::size_t>(i) % patterns.size()]);
                body.material().SetFloat("_Dir", static_cast<float>(i) * 0.1f);
                // Nearer the bottom is nearer the viewer, so bodies of every coat interleave.
                body.transform().SetPosition(
                    {at.x, at.y, at.y + static_cast<float>(i % 7) * 0.01f});
            }
        });
        RenderTexture target(64, 64);
        renderer->RenderToTexture(engine, target);
        return renderer->batch().LastFrame().drawCalls;
    }
};

TEST_F(CreatureCrowdDrawCalls, StayTheSameFromTenCatsToAThousand) {
    const int few = DrawCallsFor(10);
    const int many = DrawCallsFor(1000);
    EXPECT_EQ(many, few);
    EXPECT_LE(many, 20);
    EXPECT_EQ(renderer->batch().LastFrame().quads, 2000);
}

}  // namespace
}  // namespace wd
