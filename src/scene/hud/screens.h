// The pictures behind the menus.
#pragma once

namespace zv {

// The logo and the panel on which the menus and the login form stand.
void draw_title_screen();
void draw_about_screen();

// One of the named textures at its own size.
void hud_draw_icon(int index, int x, int y);

} // namespace zv
