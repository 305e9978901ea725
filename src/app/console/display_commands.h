#pragma once

#include <string_view>

// The console commands over options, the window and the look of the world.

namespace zv {

// "name value" sets an option.
void cmd_option(std::string_view text);

// Switches that take 0 or 1.
void cmd_altimeter(std::string_view value);
void cmd_speedometer(std::string_view value);
void cmd_benchmark(std::string_view value);
void cmd_smooth_camera(std::string_view value);
void cmd_smart_camera(std::string_view value);
void cmd_joint_sound(std::string_view value);
void cmd_depth_of_field(std::string_view value);
void cmd_anaglyphic(std::string_view value);

// The last two need a video reset: it turns them on before it starts the renderer, and afterwards tells the
// user whether they did start.
void enable_awaited_effects();
void report_awaited_effects();

// Clears the floor stains, which only the shader path keeps.
void cmd_clear_blood();

// "width height" resizes the window at the end of the frame.
void cmd_resolution(std::string_view text);

// "id" shows a world-look setting; "id x y z" changes it.
void cmd_world_shader(std::string_view text);

// Read and write a world-look file of data/shader.
void cmd_load_world_shader(std::string_view name);
void cmd_export_world_shader(std::string_view name);

// The name of the world-look file that was loaded last; forgetting it is for a fresh start.
std::string_view loaded_world_shader_name();
void forget_loaded_world_shader();

// Writes the scene for POV-Ray into the raytrace folder.
void cmd_povshot(std::string_view name);

// "input output": converts a video with ffmpeg.
void cmd_ffmpeg(std::string_view text);

} // namespace zv
