// The chat as a picture that is drawn again only when the chat changes.
#pragma once

#include <string_view>

namespace zv {

// The values of the option chatcache.
enum class chat_cache_mode { direct = 0, screen_copies = 1, surface = 2, framebuffer = 3 };

// The option; direct when it names no mode, or one that this window cannot do.
chat_cache_mode current_chat_cache_mode();

// Whether each cache can be made lives as long as the other graphics resources. Only the cache in use holds
// its storage, which is made at the first update in that mode and given back when the mode changes.
void chat_cache_copy_create();
void chat_cache_copy_free();
void chat_cache_surface_create();
void chat_cache_surface_free();
void chat_cache_fbo_create();
void chat_cache_fbo_free();

// Draws the chat into the cache in use if it has changed. Call it before anything else of a frame is drawn.
void chat_cache_update();

// Whether the chat's lines are drawn into the surface cache: it is in use and has its storage.
bool chat_lines_go_to_surface();

// One line of chat into the surface cache, at its place in the window and in the draw colour.
void chat_surface_draw_line(int font, int x, int y, std::u16string_view text);

// Shows the chat from the cache in use, or directly. Call it between begin_2d and end_2d.
void chat_cache_draw();

} // namespace zv
