/*
 * Turns a pair of GLSL texts into a linked program that knows where its uniforms are.
 * compile_shader_program puts the defines in front of both texts, compiles and links them, and
 * hands the result to the constructor, which asks for every location once so that set() only reads
 * an array. A text that is too long or a link that fails gives an empty shader_program, which
 * tests false.
 */
#include "render/shaded/programs/shader_program.h"

#include "base/format.h"
#include "render/shaded/meshes/gpu_mesh.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zv {

namespace {

constexpr std::size_t max_fragment_source_size = 16384;
constexpr std::size_t max_log_size = 10000;

std::string stage_source(std::string_view defines, std::string_view text) {
    // GLSL accepts nothing but blanks and comments before #version, so the defines come second.
    // The newline after them ends a last #define.
    return string_printf("#version 120\n%.*s\n%.*s", ZV_VIEW_ARGS(defines), ZV_VIEW_ARGS(text));
}

gl_shader compile_stage(GLenum stage, const std::string& source) {
    gl_shader shader = gl_shader::create(stage);
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    return shader;
}

void print_fragment_log(const gl_shader& fragment, std::string_view name) {
    std::array<char, max_log_size> log{};
    glGetShaderInfoLog(fragment.name(), log.size(), nullptr, log.data());
    if (log.front() != '\0') {
        std::printf("fragment program: %.*s\n%s\n", ZV_VIEW_ARGS(name), log.data());
    }
}

bool link_stages(const gl_program& program, const gl_shader& vertex, const gl_shader& fragment) {
    glAttachShader(program.name(), vertex.name());
    glAttachShader(program.name(), fragment.name());
    // A binding takes effect at the next link, so this has to come before glLinkProgram.
    glBindAttribLocation(program.name(), tangent_attribute, "tangent");
    glLinkProgram(program.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

} // namespace

shader_program::shader_program(gl_program linked) : program_(std::move(linked)) {
    // The enum and the names expand from one list, so entry n belongs to the uniform of value n. A
    // name that the program lacks gets -1, which glUniform calls ignore.
    std::ranges::transform(uniform_names, locations_.begin(),
                           [&](const char* name) { return glGetUniformLocation(program_.name(), name); });
}

shader_program compile_shader_program(std::string_view vertex_text, std::string_view fragment_text,
                                      std::string_view name, std::string_view defines) {
    const std::string fragment_source = stage_source(defines, fragment_text);
    // The length includes the version line and the defines.
    if (fragment_source.size() >= max_fragment_source_size) {
        return {};
    }
    const gl_shader vertex = compile_stage(GL_VERTEX_SHADER, stage_source(defines, vertex_text));
    const gl_shader fragment = compile_stage(GL_FRAGMENT_SHADER, fragment_source);
    print_fragment_log(fragment, name);

    gl_program program = gl_program::create();
    // The compile status is not asked for: a stage that did not compile makes the link fail.
    if (!link_stages(program, vertex, fragment)) {
        std::printf("failed:\n");
        return {};
    }
    return shader_program{std::move(program)};
}

} // namespace zv
