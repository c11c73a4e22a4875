#pragma once
// A shader and its named properties (textures, floats, ints, vectors). A material is a
// plain value: each renderer keeps its own copy, so changing one cat's pattern leaves the
// others alone. Two materials batch together when they draw alike (DrawsLike).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderMath.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace wd {

class Material {
public:
    /// What the sprite batcher supplies per batch; the sprite's own textures win over nothing,
    /// the material's settings win over the sprite's mask.
    struct DrawInputs {
        const Mat4* viewProjection = nullptr;  ///< goes to `u_viewProj`
        const Texture* mainTexture = nullptr;  ///< the sprite sheet, always `_MainTex`
        const Texture* spriteMask = nullptr;   ///< the sheet's fur mask, `_MaskTex` unless set here
        const Texture* fallback = nullptr;     ///< white, for any sampler left unset
        const Texture* patternAtlas =
            nullptr;  ///< the pattern page, `_PatternAtlas`, its size `u_patternPage`
    };

    explicit Material(std::shared_ptr<const Shader> shader);

    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
    void SetFloat(const std::string& name, float value);
    /// Kept as a float: GLES 2 shaders read such settings as float uniforms.
    void SetInt(const std::string& name, int value);
    void SetVector(const std::string& name, Vec4 value);

    bool Has(const std::string& name) const;
    /// Null when unset.
    const Texture* GetTexture(const std::string& name) const;
    /// 0 when unset.
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;

    const Shader& GetShader() const { return *shader_; }

    /// Drawn without blending, replacing what lies below: for a picture with no see-through
    /// texel that covers the screen, where blending would read every pixel below for nothing.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque);

    /// Same shader and same properties. Cheap when they differ: a hash is compared first.
    bool operator==(const Material& other) const;
    /// Same shader and same values for every uniform it declares: the two draw alike, and
    /// may share a draw call, whatever else they carry (the batcher's per-quad settings).
    bool DrawsLike(const Material& other) const;

    /// Makes the shader current and sets every uniform it declares: from this material, from
    /// `inputs`, or zero / the fallback texture for anything unset (GL keeps uniforms per
    /// program, so leaving one out would inherit the previous material's value).
    void Apply(const DrawInputs& inputs) const;

private:
    enum class Kind { Texture, Number, Max };
    struct Property {
        std::string name;
        Kind kind = Kind::Number;
        Vec4 value;
        std::shared_ptr<const Texture> texture;
    };

    Property& Slot(const std::string& name, Kind kind);
    const Property* FindProperty(const std::string& name) const;
    void Rehash();

    std::shared_ptr<const Shader> shader_;
    std::vector<Property> properties_;  ///< sorted by name
    bool opaque_ = false;
    std::size_t hash_ = 0;
    std::size_t drawHash_ = 0;  ///< over the properties the shader reads as uniforms
};

}  // namespace wd
