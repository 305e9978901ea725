// A new free-play match in a window, for tests that look at it.
#pragma once

#include "base/options.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/match/turns.h"
#include "game/physics/physics_world.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "render/frame.h"
#include "scene/camera/camera.h"
#include "scene/camera/projection.h"
#include "scene/graphics.h"
#include "scene/hud/hud.h"
#include "scene/world/draw_scene.h"
#include "support/gl_window.h"

namespace zv::test {

class staged_match {
public:
    explicit staged_match(int width = 640, int height = 480) : window_(width, height) {
        set_option(opt::shaders, 0);
        set_option(opt::smoothcam, 0);
        hud_init();
        init_simulation();
        init_graphics();
        start({});
    }

    ~staged_match() {
        destroy_graphics();
        destroy_world();
    }

    void start(const game_rules& rules) {
        start_match(match_kind::local, rules);
        game.selected_player = no_player;
        camera_reset_default(45);
    }

    // Simulates a turn of this length without drawing it.
    void play(int frames) {
        begin_turn(frames);
        while (is_simulating()) {
            step_match();
        }
    }

    void draw() {
        begin_frame();
        draw_scene();
    }

    screen_picture look() {
        draw();
        return window_.picture();
    }

    // The colour in which a point of the world is seen.
    screen_color look_at(dvec3 point) {
        draw();
        const dvec3 seen = project_to_screen(point);
        return window_.pixel(static_cast<int>(seen.x), static_cast<int>(seen.y));
    }

    const gl_window& window() const { return window_; }

private:
    gl_window window_;
};

constexpr screen_color background{255, 255, 255};

} // namespace zv::test
