/*
 * Draws textured quads with one program, one vertex buffer and one index buffer. The constructor
 * compiles the program and fills the index buffer once; each Draw replaces the vertex data and
 * issues a single indexed call. The indices are never extended, so a Draw may pass at most four
 * vertices for each of the maxQuads quads.
 */
#include "bench/support/BareQuads.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <stdexcept>

namespace wd::bench {

namespace {

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
uniform mat4 u_viewProj;
varying vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
})";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_tex;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_tex, v_uv); })";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("the bare quad shader does not compile");
    return shader;
}

}  // namespace

BareQuads::BareQuads(int maxQuads) {
    program_ = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute bindings take effect at the next link, so they must come before it; Draw relies on
    // locations 0 and 1.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_uv");
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    viewProjection_ = glGetUniformLocation(program_, "u_viewProj");
    std::vector<std::uint16_t> indices;
    for (int q = 0; q < maxQuads; ++q) {
        // Quad 1 gives 4, 5, 6, 6, 7, 4. Quad 16383 ends at vertex 65535, the last a 16-bit index
        // can reach.
        const auto b = static_cast<std::uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<std::uint16_t>(b + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

BareQuads::~BareQuads() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
}

void BareQuads::Draw(const std::vector<Vertex>& vertices, unsigned int texture,
                     const Mat4& viewProjection) {
    glEnable(GL_BLEND);
    // Source colour is added unscaled, which suits textures with premultiplied alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
    // u_tex is never set: a sampler uniform starts at 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Arrays left enabled by other drawing code would otherwise still take part in this draw with
    // their old pointers.
    for (GLuint a = 2; a < 8; ++a) glDisableVertexAttribArray(a);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    // Dividing first drops an incomplete quad: 10 vertices give 2 * 6 = 12 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace wd::bench
