#pragma once

#include "render/gl.h"

#include <memory>
#include <utility>

namespace zv {

// Owns the name of one GL object and deletes it with itself. It starts empty, so that it can exist
// before the context does; assign `{}` to let go of the object while the context is still current.
template <class Kind>
class gl_object {
public:
    gl_object() = default;
    gl_object(gl_object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    gl_object& operator=(gl_object other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~gl_object() {
        if (name_ != 0) {
            Kind::destroy(name_);
        }
    }

    // A new object of the current context. Only a shader takes an argument: its stage.
    template <class... Arguments>
    static gl_object create(Arguments... arguments) {
        gl_object object;
        object.name_ = Kind::create(arguments...);
        return object;
    }

    // The GL name; 0 while empty.
    GLuint name() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    GLuint name_ = 0;
};

// How each kind of GL object is made and deleted.
namespace gl_kind {

inline GLuint generate_name(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

struct texture {
    static GLuint create() { return generate_name(glGenTextures); }
    static void destroy(GLuint name) { glDeleteTextures(1, &name); }
};

struct buffer {
    static GLuint create() { return generate_name(glGenBuffers); }
    static void destroy(GLuint name) { glDeleteBuffers(1, &name); }
};

struct display_list {
    static GLuint create() { return glGenLists(1); }
    static void destroy(GLuint name) { glDeleteLists(name, 1); }
};

struct framebuffer {
    static GLuint create() { return generate_name(glGenFramebuffersEXT); }
    static void destroy(GLuint name) { glDeleteFramebuffersEXT(1, &name); }
};

struct renderbuffer {
    static GLuint create() { return generate_name(glGenRenderbuffersEXT); }
    static void destroy(GLuint name) { glDeleteRenderbuffersEXT(1, &name); }
};

struct shader {
    static GLuint create(GLenum stage) { return glCreateShader(stage); }
    static void destroy(GLuint name) { glDeleteShader(name); }
};

struct program {
    static GLuint create() { return glCreateProgram(); }
    static void destroy(GLuint name) { glDeleteProgram(name); }
};

struct quadric {
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

} // namespace gl_kind

using gl_texture = gl_object<gl_kind::texture>;
using gl_buffer = gl_object<gl_kind::buffer>;
using gl_display_list = gl_object<gl_kind::display_list>;
using gl_framebuffer = gl_object<gl_kind::framebuffer>;
using gl_renderbuffer = gl_object<gl_kind::renderbuffer>;
using gl_shader = gl_object<gl_kind::shader>;
using gl_program = gl_object<gl_kind::program>;
using glu_quadric = std::unique_ptr<GLUquadric, gl_kind::quadric>;

// Keeps the current matrix for the length of a scope.
class matrix_scope {
public:
    matrix_scope() { glPushMatrix(); }
    ~matrix_scope() { glPopMatrix(); }
    matrix_scope(const matrix_scope&) = delete;
    matrix_scope& operator=(const matrix_scope&) = delete;
};

// Keeps groups of GL state, such as GL_ENABLE_BIT, for the length of a scope.
class attribute_scope {
public:
    explicit attribute_scope(GLbitfield groups) { glPushAttrib(groups); }
    ~attribute_scope() { glPopAttrib(); }
    attribute_scope(const attribute_scope&) = delete;
    attribute_scope& operator=(const attribute_scope&) = delete;
};

} // namespace zv
