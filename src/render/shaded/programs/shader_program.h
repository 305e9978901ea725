// One GLSL program, and the uniforms that the passes set.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "render/gl_objects.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zv {

// Every uniform of every program. The members of a series stand next to each other.
// clang-format off
#define ZV_UNIFORMS(X) \
    X(konstant) X(globalcolor) X(rotmat) X(texture0) X(texture1) X(use_texture0) \
    X(lightdir) X(lightfov) X(vlightdir) X(lightdir_sun) X(sun_color) X(ambient_color) \
    X(fogcolor) X(floorcolor) X(backgroundcolor) X(mirrorcolor) X(move) \
    X(depth_tex) X(focus_depth) X(fstop) X(WinCoord) X(FilterSwitch) \
    X(reflectorsphere) X(capsule) \
    X(occa) X(occb) X(occc) X(occd) X(occe) X(occf) X(occg) X(occh) X(occi) X(occj) X(occk) X(occl) \
    X(s0) X(s1) X(s2) X(s3) X(s4) X(s5) \
    X(c0) X(c1) X(c2) X(c3) X(c4) X(c5) \
    X(a0) X(a1) X(a2) X(a3) \
    X(sa) X(sb) X(sc) X(sd) X(se) X(sf) X(sg) X(sh) X(si) X(sj) X(sk) X(sl) X(sm) X(sn) X(so) X(sp)
// clang-format on

enum class uniform {
#define ZV_UNIFORM_ID(name) name,
    ZV_UNIFORMS(ZV_UNIFORM_ID)
#undef ZV_UNIFORM_ID
};

inline constexpr std::array uniform_names{
#define ZV_UNIFORM_NAME(name) #name,
    ZV_UNIFORMS(ZV_UNIFORM_NAME)
#undef ZV_UNIFORM_NAME
};

// A later member of the series that begins with `first`.
constexpr uniform operator+(uniform first, std::size_t index) {
    return static_cast<uniform>(static_cast<std::size_t>(first) + index);
}

// A linked program with the places of its uniforms, or none.
class shader_program {
public:
    shader_program() = default;
    explicit shader_program(gl_program linked);

    explicit operator bool() const { return static_cast<bool>(program_); }

    void use() const { glUseProgram(program_.name()); }
    bool has(uniform name) const { return location(name) >= 0; }

    // The program has to be in use. A uniform that it lacks is passed over.
    void set(uniform name, int value) const { glUniform1i(location(name), value); }
    void set(uniform name, float value) const { glUniform1f(location(name), value); }
    void set(uniform name, float x, float y) const { glUniform2f(location(name), x, y); }
    void set(uniform name, vec3 value) const { glUniform3f(location(name), value.x, value.y, value.z); }
    void set(uniform name, vec3 xyz, float w) const { glUniform4f(location(name), xyz.x, xyz.y, xyz.z, w); }
    void set(uniform name, rgba value) const { set(name, value.rgb(), value.a); }
    void set(uniform name, const Matrix4& value) const {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, value.data());
    }

private:
    GLint location(uniform name) const { return locations_[static_cast<std::size_t>(name)]; }

    gl_program program_;
    std::array<GLint, uniform_names.size()> locations_{};
};

// The defines go in front of both texts. Reports on standard output, and gives no program when it fails.
shader_program compile_shader_program(std::string_view vertex_text, std::string_view fragment_text,
                                      std::string_view name, std::string_view defines);

} // namespace zv
