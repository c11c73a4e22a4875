#pragma once
// A linked GLSL ES 1.00 program and the uniforms it declares. Vertex attributes have fixed
// locations shared by every shader so the sprite batcher can feed any of them.

#include <string>
#include <vector>

namespace wd {

class Shader {
public:
    /// Attribute locations every vertex shader gets (names a_position, a_uv, a_color, a_local,
    /// a_patternPlace).
    enum Attribute : unsigned int {
        Position = 0,
        Uv = 1,
        VertexColor = 2,
        Local = 3,
        PatternPlace = 4,
        AttributeMax = 5
    };

    struct Uniform {
        std::string name;
        unsigned int type = 0;  ///< GL type enum (GL_FLOAT, GL_FLOAT_VEC4, GL_SAMPLER_2D ...)
        int location = -1;
    };

    /// Compiles and links. Throws std::runtime_error naming the shader, the stage and the
    /// driver's log: a start-up error.
    Shader(std::string name, const std::string& vertexSource, const std::string& fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    const std::string& Name() const { return name_; }
    unsigned int Program() const { return program_; }
    /// The active uniforms, as the linker kept them.
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    /// Location of a uniform, -1 when the shader has none of that name.
    int Location(const std::string& uniformName) const;
    /// Whether it reads each quad's pattern from the pattern atlas (a_patternPlace): the
    /// batcher then supplies the pattern, its turn and its scale per quad, not per material.
    bool ReadsPatternPlace() const { return readsPatternPlace_; }

private:
    std::string name_;
    unsigned int program_ = 0;
    std::vector<Uniform> uniforms_;
    bool readsPatternPlace_ = false;
};

}  // namespace wd
