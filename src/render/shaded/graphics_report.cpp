/*
 * Takes down what the driver says, then works from that description alone to build the report line
 * and to decide whether shaders can be tried. The driver has to be asked with a context current
 * and GLEW initialised, or the texts and the version flag mean nothing.
 */
#include "render/shaded/graphics_report.h"

#include "base/files.h"
#include "base/format.h"
#include "base/options.h"
#include "render/gl.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace zv {

namespace {

constexpr std::string_view stats_path = "data/stats.dat";

// Leaves room for every token in the 4096 bytes that a line to the server may have.
constexpr int max_renderer_length = 3968;

struct shader_extension {
    std::string_view name;
    std::string_view token_if_missing;
};

constexpr std::array<shader_extension, 3> shader_extensions{{
    {"GL_ARB_shader_objects", ",NOGLARB"},
    {"GL_ARB_fragment_shader", ",NOGLARBFS"},
    {"GL_ARB_vertex_shader", ",NOGLARBVS"},
}};

// glGetString gives null on an error, and a std::string must not be made from null; the text is
// empty then.
std::string gl_text(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

// Spaces around both the list and the name make only whole names match, at the ends of the list
// too. A longer name that merely starts with the wanted one does not count.
bool has_extension(const gl_description& gl, std::string_view name) {
    return string_printf(" %s ", gl.extensions.c_str()).find(string_printf(" %.*s ", ZV_VIEW_ARGS(name))) !=
           std::string::npos;
}

} // namespace

gl_description describe_gl() {
    return {gl_text(GL_RENDERER), gl_text(GL_EXTENSIONS), GLEW_VERSION_2_0 != GL_FALSE};
}

std::string build_stats_line(const gl_description& gl) {
    std::string line =
        string_printf("STAT_GRF 0;ZV%s,%.*s", version_text, max_renderer_length, gl.renderer.c_str());
    line += ",WIN32";
    line += option_on(opt::reflection) ? ",REF1" : ",REF0";
    line += option_on(opt::fluid) ? ",FLD1" : ",FLD0";
    line += option_on(opt::softshadow) ? ",SFT1" : ",SFT0";
    if (!gl.has_gl_2_0) {
        line += ",NOOGL20";
    }
    if (!option_on(opt::raytracing)) {
        line += ",NORAYTRACER";
    }
    for (const shader_extension& extension : shader_extensions) {
        if (!has_extension(gl, extension.name)) {
            line += extension.token_if_missing;
        }
    }
    return line;
}

bool check_gl_capabilities(const gl_description& gl) {
    const auto is_present = [&](const shader_extension& extension) {
        return has_extension(gl, extension.name);
    };
    // GL 2.0 has shaders in its core, so the extensions matter only below it, and there a single
    // one of the three is enough to go on.
    if (!gl.has_gl_2_0 && std::ranges::none_of(shader_extensions, is_present)) {
        print_error("No shader extension found. Abort");
        return false;
    }
    if (!has_extension(gl, "GL_EXT_framebuffer_object")) {
        print_error("GL_EXT_framebuffer_object not supported. Abort.\n");
        return false;
    }
    return true;
}

void save_stats_line(std::string_view line) {
    // A file that cannot be read counts as one without the line. Lines are compared whole, so a
    // changed option adds a new one.
    const auto saved = read_lines(stats_path);
    if (!saved || std::ranges::find(*saved, line) == saved->end()) {
        // The report is a courtesy: a game folder that cannot be written is no reason to complain.
        std::ignore = append_to_file(stats_path, std::string{line} + '\n');
    }
}

} // namespace zv
