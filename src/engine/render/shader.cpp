/*
 * Builds an OpenGL ES program for one shading from a shared vertex source and a fragment source
 * made of a common head and a body of its own. Use binds the program and sets the part of the
 * screen to show. SetPour fills the uniforms of the liquid body and must follow Use, because
 * glUniform acts on the bound program.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace pup {
namespace {

// With a corner at 0 and a width of 720, x = 180 becomes 180 / 720 * 2 - 1 = -0.5. Flat outputs
// take one corner's value, which is enough as a quad's corners share colour and edge.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform vec4 shown;
uniform float density;
out vec2 uv;
flat out vec4 color;
flat out vec2 edge;
void main() {
    gl_Position = vec4((aPosition - shown.xy) / shown.zw * 2.0 - 1.0, 0.0, 1.0);
    uv = aUv;
    color = aColor;
    edge = vec2(aEdge.x, aEdge.y * density);
})";

// The version must open the source, so bodies are appended to this.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
flat in vec4 color;
flat in vec2 edge;
out vec4 result;
// The bias keeps a level until it is shrunk to almost half: the next one would be enlarged before that, and blur.
vec4 Texel() { return texture(page, uv, -0.4); }
)";

constexpr const char* kLiquidSource = R"(
uniform vec4 topColor, bottomColor, spriteUv;
uniform vec3 wave;  // Level, height, phase.
void main() {
    vec2 at = (uv - spriteUv.xy) / spriteUv.zw;
    float swell = 0.8 * sin(at.x * 9.0 + wave.z) + 0.2 * sin(at.x * 16.0 - wave.z + 1.0);
    float above = at.y - wave.x - wave.y * swell;
    vec4 liquid = mix(bottomColor, topColor, smoothstep(-0.003, 0.003, above));
    // A streak of cream lies under the wave and melts into the lower liquid. One liquid alone has none.
    float contrast = min(1.0, 8.0 * distance(topColor, bottomColor));
    float cream = (0.55 * smoothstep(-0.03, -0.024, above) + 0.2 * smoothstep(-0.2, 0.0, above)) *
                  (1.0 - smoothstep(-0.003, 0.003, above));
    liquid.rgb = mix(liquid.rgb, vec3(1.0, 0.96, 0.91), cream * contrast);
    result = vec4(liquid.rgb, 1.0) * liquid.a * Texel() * color;
})";

const char* FragmentBody(Shading shading) {
    switch (shading) {
        case Shading::Plain: return "void main() { result = color; }";
        case Shading::Sprite: return "void main() { result = Texel() * color; }";
        // Coverage is half where the field equals edge.x and goes from 0 to 1 over one target
        // pixel, since edge.y is the pixels to a value of 1.
        case Shading::Glyph:
            return "void main() { result = color * clamp((texture(page, uv).r - edge.x) * edge.y + 0.5, 0.0, 1.0); }";
        case Shading::Liquid: return kLiquidSource;
        // A discarded fragment leaves the stencil buffer alone too, so a mask ends sharply at half
        // alpha.
        case Shading::Stencil: return "void main() { if (Texel().a < 0.5) discard; result = color; }";
    }
    return "";
}

// A stage that does not compile makes the link fail, which the constructor reports. Deleting a
// shader only marks it while it is attached.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Sent as corner and size: a uv that runs downward has a negative height, and dividing by it still
// gives 0 to 1.
void SetRect(GLint uniform, const Rect& rect) {
    glUniform4f(uniform, rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

void SetColor(GLint uniform, const Color& color) {
    glUniform4f(uniform, color.r, color.g, color.b, color.a);
}

}  // namespace

Shader::Shader(Shading shading) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + FragmentBody(shading));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
    // A uniform that the program does not use gets -1, which glUniform ignores.
    shownUniform = glGetUniformLocation(program, "shown");
    densityUniform = glGetUniformLocation(program, "density");
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use(const Rect& shown, float density) const {
    glUseProgram(program);
    SetRect(shownUniform, shown);
    glUniform1f(densityUniform, density);
}

void Shader::SetPour(const DrawList::Pour& pour) const {
    const Liquid& liquid = pour.liquid;
    SetColor(glGetUniformLocation(program, "topColor"), liquid.topColor);
    SetColor(glGetUniformLocation(program, "bottomColor"), liquid.bottomColor);
    SetRect(glGetUniformLocation(program, "spriteUv"), pour.uv);
    glUniform3f(glGetUniformLocation(program, "wave"), liquid.level, liquid.waveHeight, liquid.wavePhase);
}

}  // namespace pup
