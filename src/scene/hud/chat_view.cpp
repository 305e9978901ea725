/*
 * Draws the current chat channel row by row, either through the chat cache's surface or directly
 * as text, as chat_lines_go_to_surface decides.
 */
#include "scene/hud/chat_view.h"

#include "base/message_log.h"
#include "base/options.h"
#include "render/draw_color.h"
#include "scene/text/chat_cache.h"
#include "scene/text/fonts.h"

namespace zv {

void hud_draw_chat(int x, text_blend blend) {
    if (!option_on(opt::chat)) {
        return;
    }
    const chat_channel& channel = chat_current_channel();
    for (int row = 0; row < channel.view.visibleRows(); ++row) {
        const chat_line& line = channel.line(channel.view.scrollOffset() + row);
        const int y = channel.view.rowY(row);
        set_color_id(line.color);
        if (chat_lines_go_to_surface()) {
            chat_surface_draw_line(font_small, x, y, line.text);
        } else {
            text_draw_small_w(static_cast<float>(x), static_cast<float>(y), line.text, blend);
        }
    }
}

void hud_draw_chat_line(int line, int x, int y) {
    // The index goes straight into the ring, without the scroll offset.
    text_draw_small_w(static_cast<float>(x), static_cast<float>(y), chat_current_channel().ring[line].text,
                      text_blend::on);
}

} // namespace zv
