/*
 * Checks that apply_fov accepts finite angles, even those that give a useless projection, ignores
 * NaN and infinity, and recovers with the next usable angle.
 */
#include "render/view.h"

#include "render/gl.h"
#include "support/gl_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace zv {

namespace {

// How much the projection enlarges what lies one unit ahead, upright.
float upright_scale() {
    std::array<float, 16> projection{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    // Element 5 of the column-major matrix is the vertical scale, 1 / tan(fov / 2), which is 1 at
    // 90 degrees.
    return projection[5];
}

TEST(WindowProjection, TakesEveryAngleThatIsANumberAndTheNextAngleMendsIt) {
    test::gl_window window;
    for (const float degrees : {0.0f, 180.0f, 200.0f, -30.0f}) {
        apply_fov(degrees);
        EXPECT_EQ(field_of_view, degrees);
        EXPECT_FALSE(std::isnan(upright_scale())) << degrees;
    }
    apply_fov(std::numeric_limits<float>::quiet_NaN());
    apply_fov(std::numeric_limits<float>::infinity());
    // Neither call above may replace the last finite angle.
    EXPECT_EQ(field_of_view, -30);

    apply_fov(90);
    EXPECT_NEAR(upright_scale(), 1, 1e-6);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

} // namespace
} // namespace zv
