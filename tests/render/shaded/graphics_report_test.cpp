/*
 * Checks the line that reports the graphics set-up and the test of what the driver offers, both
 * fed with made-up driver descriptions, so no window is needed.
 */
#include "render/shaded/graphics_report.h"

#include "base/options.h"

#include <gtest/gtest.h>

namespace zv {

namespace {

TEST(GraphicsReport, NamesTheOptionsAndWhatTheDriverLacks) {
    set_option(opt::fluid, 0);
    // The first extension only begins with GL_ARB_fragment_shader, and NOGLARBFS is still
    // reported: names count as a whole.
    EXPECT_EQ(build_stats_line({"Card", "GL_ARB_fragment_shader_interlock GL_ARB_vertex_shader", false}),
              "STAT_GRF 0;ZV3.9-alpha1,Card,WIN32,REF1,FLD0,SFT1,NOOGL20,NORAYTRACER,NOGLARB,NOGLARBFS");
    // An overlong card name must be cut so that the line and its ending stay below 4096
    // characters.
    EXPECT_LT((build_stats_line({std::string(9000, 'x'), "", false}) + ",SUCCESS\n").size(), 4096U);
}

TEST(GraphicsReport, ShadersNeedSomeShaderSupportAndFramebuffers) {
    const struct {
        gl_description gl;
        std::string complaint;
    } cases[] = {
        {{"", "GL_EXT_framebuffer_object", true}, ""},
        {{"", "GL_EXT_framebuffer_object", false}, "No shader extension found. Abort"},
        {{"", "GL_ARB_vertex_shader", false}, "GL_EXT_framebuffer_object not supported. Abort.\n"},
    };
    for (const auto& [gl, complaint] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(check_gl_capabilities(gl), complaint.empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), complaint);
    }
}

} // namespace
} // namespace zv
