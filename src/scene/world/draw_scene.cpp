/*
 * Runs one frame in a fixed order: flames, chat cache, then camera, bruises and measurements, then
 * the world, and last the flat picture over it. The world is drawn only when the current screen
 * runs the game, and a repeated frame stops early.
 */
#include "scene/world/draw_scene.h"

#include "base/options.h"
#include "game/recording/snapshots.h"
#include "game/state/world_state.h"
#include "render/frame.h"
#include "render/shaded/frame.h"
#include "render/shaded/renderer.h"
#include "scene/camera/camera.h"
#include "scene/camera/projection.h"
#include "scene/events.h"
#include "scene/hud/hud.h"
#include "scene/hud/labels.h"
#include "scene/hud/portraits.h"
#include "scene/looks/flames.h"
#include "scene/looks/trails.h"
#include "scene/text/chat_cache.h"
#include "scene/world/bruises.h"
#include "scene/world/markers.h"
#include "scene/world/passes.h"
#include "scene/world/readouts.h"

namespace zv {

namespace {

// With the particles option on, flames also burn while no frames run, if they are being previewed
// or the match is at frame 0.
bool flames_burn() {
    return option_on(opt::particles) && (frames_run() || world.flame_preview || world.match_frame == 0);
}

// The shader path draws these itself, between its own passes.
void draw_fixed_path_extras() {
    draw_effects();
    if (option_on(opt::floortexture)) {
        draw_floor_decal();
    }
    draw_dojo();
    draw_dq_rings();
}

void draw_camera_aids() {
    if (option_on(opt::keyframes)) {
        draw_keyframe_markers();
    }
    if (camera_state.mode == camera_mode::orbital_with_cross) {
        draw_target_cross();
    }
}

void draw_world() {
    begin_shaded_frame();
    draw_shadows();
    draw_players();
    // In playback the grips come from the snapshot of this frame; otherwise they come from the
    // joints the fighters hold now.
    if (snapshot_playback) {
        draw_grip_markers_snapshot(world.match_frame);
    } else {
        draw_grip_markers();
    }
    if (!shaders_active) {
        draw_fixed_path_extras();
    }
    if (option_on(opt::blood)) {
        blood_draw();
    }
    draw_joint_anchors();
    draw_ghosts();
    draw_camera_aids();
    on_scene.world_drawn();
    render_world_shaded();
}

} // namespace

void draw_scene() {
    // This stands before the repeat check, so flames move on even in a frame that draws nothing
    // new.
    if (flames_burn()) {
        flames_update();
    }
    if (get_frame_repeat()) {
        return;
    }
    chat_cache_update();
    const screen_facts screen = on_scene.current_screen();
    if (screen.runs_game) {
        keep_drawn_view();
        camera_smart_update(default_camera_smoothing);
        // Must precede draw_world, whose colours read these amounts. Repeated frames never get
        // here, so they do not fade bruises.
        update_bruises();
        measure_bodies();
        project_hud_labels();
        draw_world();
    }
    // A game screen with its own draw_2d gets that picture in place of portraits and HUD.
    if (!screen.runs_game || screen.draw_2d != nullptr) {
        draw_screen_overlay();
    } else {
        draw_portraits();
        draw_hud();
    }
}

void draw_effects() {
    if (option_on(opt::trails)) {
        trails_draw();
    }
    if (option_on(opt::particles)) {
        flames_draw();
    }
}

} // namespace zv
