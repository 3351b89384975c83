/*
 * Builds and selects the drawing programs. Each one joins the shared vertex shader to the fragment
 * source at the index of its enum value, and is linked on first use and then kept. A zero handle
 * marks one not built yet. Building, selecting and destroying all need a current GL context.
 */
#include "engine/backends/gl/Programs.h"

#include <stdexcept>

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

/// Where both exist, a software driver is faster at high precision than at medium.
constexpr const char* kPrecision = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
)";

// Positions pass through unchanged, so they must already be in clip space.
constexpr const char* kVertexSource = R"(
    attribute vec4 position;
    attribute vec4 coordinates;
    attribute vec4 color;
    varying vec4 at;
    varying vec4 tint;
    void main() {
        gl_Position = position;
        at = coordinates;
        tint = color;
    })";

/// In the order of `Shader`.
constexpr const char* kFragmentSources[] = {
    R"(
    varying vec4 tint;
    void main() { gl_FragColor = tint; })",

    R"(
    uniform sampler2D picture;
    varying vec4 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at.xy) * tint; })",

    R"(
    uniform sampler2D picture;
    varying vec4 at;
    void main() {
        if (texture2D(picture, at.xy).a < 0.5) discard;
        gl_FragColor = vec4(0.0);
    })",

    R"(
    varying vec4 at;
    varying vec4 tint;
    void main() {
        float fromAxis = length(vec2(max(abs(at.x) - at.z, 0.0), at.y));
        gl_FragColor = tint * clamp(at.w + 0.5 - fromAxis, 0.0, 1.0);
    })",
};

// Leaves the compile status unread: a source that fails to compile makes the link fail, which
// `linkProgram` reports.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {kPrecision, source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

}  // namespace

unsigned linkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kCoordinates, "coordinates");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) throw std::runtime_error("the graphics driver cannot build the game's shaders");
    return program;
}

Programs::~Programs() {
    // GL ignores a zero handle, so slots never used need no test.
    for (const GLuint program : programs_) glDeleteProgram(program);
}

void Programs::use(Shader shader) {
    const auto index = static_cast<std::size_t>(shader);
    // If linking throws, the slot stays zero and the next use tries again.
    if (programs_[index] == 0) programs_[index] = linkProgram(kVertexSource, kFragmentSources[index]);
    glUseProgram(programs_[index]);
}

}  // namespace engine::gl
