/*
 * Holds a shader with the numbers and textures set for it by name, compares such sets, and uploads
 * them to GL before a draw. Properties stay sorted by name, which gives lookups a binary search
 * and makes the order of setting irrelevant. The setters that change drawing state end in Rehash,
 * which refreshes two hashes that the comparisons use to reject a mismatch early. Equality weighs
 * every property, while DrawsLike weighs just those the shader has uniforms for. Apply walks the
 * shader's uniforms, not the properties, so a property without a uniform is never sent.
 */
#include "engine/render/Material.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <functional>

namespace wd {
namespace {

// The result depends on the order of mixing, so Rehash relies on the sorted properties to give
// equal materials equal hashes.
void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Narrower types take the leading components, and integers drop the fraction: 2.7 is sent as 2. A
// type not listed here, such as a matrix, keeps the value the program already holds.
void SetNumberUniform(const Shader::Uniform& u, const Vec4& v) {
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(u.location, static_cast<GLint>(v.x));
            break;
        default:
            break;
    }
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    assert(shader_ != nullptr);
    Rehash();
}

// Finds the property or inserts it at its sorted place. The reference lasts only until the next
// insertion, which may move the elements. Switching kind leaves the old contents, so each setter
// clears the half it does not use.
Material::Property& Material::Slot(const std::string& name, Kind kind) {
    auto it = std::lower_bound(properties_.begin(), properties_.end(), name,
                               [](const Property& p, const std::string& n) { return p.name < n; });
    if (it == properties_.end() || it->name != name) {
        it = properties_.insert(it, Property{name, kind, {}, nullptr});
    }
    it->kind = kind;
    return *it;
}

const Material::Property* Material::FindProperty(const std::string& name) const {
    const auto it =
        std::lower_bound(properties_.begin(), properties_.end(), name,
                         [](const Property& p, const std::string& n) { return p.name < n; });
    return it != properties_.end() && it->name == name ? &*it : nullptr;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
    Property& p = Slot(name, Kind::Texture);
    p.texture = std::move(texture);
    p.value = {};
    Rehash();
}

void Material::SetFloat(const std::string& name, float value) {
    SetVector(name, {value, 0.0f, 0.0f, 0.0f});
}

// Stored as a float, so whole numbers are exact only up to 16777216; 16777217 reads back as
// 16777216.
void Material::SetInt(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Material::SetVector(const std::string& name, Vec4 value) {
    Property& p = Slot(name, Kind::Number);
    p.value = value;
    p.texture = nullptr;
    Rehash();
}

void Material::SetOpaque(bool opaque) {
    opaque_ = opaque;
    Rehash();
}

bool Material::Has(const std::string& name) const { return FindProperty(name) != nullptr; }

const Texture* Material::GetTexture(const std::string& name) const {
    const Property* p = FindProperty(name);
    return p != nullptr ? p->texture.get() : nullptr;
}

float Material::GetFloat(const std::string& name) const { return GetVector(name).x; }

int Material::GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

Vec4 Material::GetVector(const std::string& name) const {
    const Property* p = FindProperty(name);
    return p != nullptr && p->kind == Kind::Number ? p->value : Vec4{};
}

// Both hashes start from the shader and the opaque flag; drawHash_ then skips names the shader has
// no location for. Textures count by address, not by content.
void Material::Rehash() {
    std::size_t h = std::hash<const void*>{}(shader_.get());
    HashCombine(h, opaque_ ? 1 : 0);
    std::size_t drawn = h;
    for (const Property& p : properties_) {
        std::size_t one = std::hash<std::string>{}(p.name);
        HashCombine(one, std::hash<const void*>{}(p.texture.get()));
        for (float f : {p.value.x, p.value.y, p.value.z, p.value.w}) {
            HashCombine(one, std::hash<float>{}(f));
        }
        HashCombine(h, one);
        if (shader_->Location(p.name) >= 0) HashCombine(drawn, one);
    }
    hash_ = h;
    drawHash_ = drawn;
}

bool Material::DrawsLike(const Material& other) const {
    if (this == &other) {
        return true;
    }
    if (drawHash_ != other.drawHash_ || shader_ != other.shader_ || opaque_ != other.opaque_) {
        return false;
    }
    for (const Shader::Uniform& u : shader_->Uniforms()) {
        const Property* a = FindProperty(u.name);
        const Property* b = other.FindProperty(u.name);
        if (a == nullptr || b == nullptr) {
            // Unset on both sides draws alike. Set on one side counts as different, even if the
            // value equals what Apply falls back on.
            if (a != b) return false;
            continue;
        }
        if (a->kind != b->kind || a->texture != b->texture || !(a->value == b->value)) {
            return false;
        }
    }
    return true;
}

bool Material::operator==(const Material& other) const {
    if (this == &other) {
        return true;
    }
    // Equal hashes prove nothing, so the loop still compares values. Equal sizes keep its shared
    // index in range for both lists.
    if (hash_ != other.hash_ || shader_ != other.shader_ || opaque_ != other.opaque_ ||
        properties_.size() != other.properties_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        const Property& a = properties_[i];
        const Property& b = other.properties_[i];
        if (a.name != b.name || a.kind != b.kind || a.texture != b.texture ||
            !(a.value == b.value)) {
            return false;
        }
    }
    return true;
}

void Material::Apply(const DrawInputs& inputs) const {
    shader_->Use();
    GLint unit = 0;
    for (const Shader::Uniform& u : shader_->Uniforms()) {
        const Property* p = FindProperty(u.name);
        if (u.type == GL_SAMPLER_2D) {
            // The draw's own main texture and pattern atlas win over the material's property,
            // whereas the sprite mask is used only if the property gives none.
            const Texture* texture = u.name == "_MainTex" ? inputs.mainTexture : nullptr;
            if (texture == nullptr && u.name == "_PatternAtlas") {
                texture = inputs.patternAtlas;
            }
            if (texture == nullptr && p != nullptr) {
                texture = p->texture.get();
            }
            if (texture == nullptr && u.name == "_MaskTex") {
                texture = inputs.spriteMask;
            }
            if (texture == nullptr) {
                texture = inputs.fallback;
            }
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->Handle() : 0);
            glUniform1i(u.location, unit);
            // Each sampler takes the next unit: two samplers get units 0 and 1.
            ++unit;
        } else if (u.type == GL_FLOAT_MAT4 && u.name == "u_viewProj" &&
                   inputs.viewProjection != nullptr) {
            glUniformMatrix4fv(u.location, 1, GL_FALSE, inputs.viewProjection->m);
        } else if (u.type == GL_FLOAT_VEC2 && u.name == "u_patternPage") {
            // The vertices place the pattern's tile in texels; the page's size makes them
            // texture coordinates, whatever size the page has grown to.
            const Texture* page = inputs.patternAtlas;
            glUniform2f(u.location, page != nullptr ? static_cast<float>(page->Width()) : 1.0f,
                        page != nullptr ? static_cast<float>(page->Height()) : 1.0f);
        } else {
            // Unset numbers are written too, since a program keeps its uniforms between draws and
            // would otherwise show the previous material's value.
            SetNumberUniform(u, p != nullptr ? p->value : Vec4{});
        }
    }
    // Leaves unit 0 active, so a later bind that selects no unit does not land on the last
    // sampler's.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace wd
