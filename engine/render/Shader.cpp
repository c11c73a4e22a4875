/*
 * Builds a GL program from two sources and records what the linker kept of it. The constructor
 * compiles both stages, binds the fixed attribute slots, links and then reads the uniforms, so
 * Location answers from that list without asking GL. A failed compile or link frees the GL objects
 * made so far and throws with the driver's log.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace wd {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // One byte at least, so that a missing log gives an empty string.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    // Built anew from the C string to drop the terminator that the length counts.
    return log.c_str();
}

GLuint Compile(const std::string& shaderName, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is read first, since it goes with the shader object.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + shaderName +
                                 "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " stage does not compile:\n" + log);
    }
    return shader;
}

std::vector<Shader::Uniform> ActiveUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Shader::Uniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type,
                           name);
        uniforms.push_back({name, type, glGetUniformLocation(program, name)});
    }
    return uniforms;
}

}  // namespace

Shader::Shader(std::string name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(std::move(name)) {
    const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // No owner holds the vertex stage yet, so it is deleted by hand.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at the link, so they are bound before it.
    glBindAttribLocation(program_, Position, "a_position");
    glBindAttribLocation(program_, Uv, "a_uv");
    glBindAttribLocation(program_, VertexColor, "a_color");
    glBindAttribLocation(program_, Local, "a_local");
    glBindAttribLocation(program_, PatternPlace, "a_patternPlace");
    glLinkProgram(program_);
    // Attached stages are only marked for deletion and go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + name_ + "' does not link:\n" + log);
    }
    uniforms_ = ActiveUniforms(program_);
    // The location is also -1 when the attribute is declared but unused, so the flag means it is
    // really read.
    readsPatternPlace_ = glGetAttribLocation(program_, "a_patternPlace") >= 0;
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

int Shader::Location(const std::string& uniformName) const {
    for (const Uniform& u : uniforms_) {
        if (u.name == uniformName) {
            return u.location;
        }
    }
    return -1;
}

}  // namespace wd
