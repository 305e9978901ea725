/*
 * Gives tests a message log whose text they can read back by tab, and installs the handler that
 * picks a tab when the log wants one.
 */
#pragma once

#include "base/events.h"
#include "base/message_log.h"
#include "base/text/utf16.h"

#include <string>
#include <vector>

namespace zv::test {

// The message log with its tabs handed out in order, as the chat bar does.
struct fresh_log {
    fresh_log() {
        on_log.tab_wanted = [](std::string_view) -> std::optional<int> {
            // Tab 0 is never handed out; when no other is free, the caller gets nothing.
            for (int tab = 1; tab < chat_channel_count; ++tab) {
                if (chat_channels[tab].id == free_channel_id) {
                    return tab;
                }
            }
            return std::nullopt;
        };
    }

    static std::vector<std::string> lines(int tab = 0) {
        std::vector<std::string> texts;
        for (int n = 0; n < chat_channels[tab].count; ++n) {
            texts.push_back(local_from_utf16(chat_channels[tab].line(n).text));
        }
        return texts;
    }

    // The tab must hold at least one line, since the index is its count less one.
    static msg_type last_type(int tab = 0) {
        return chat_channels[tab].line(chat_channels[tab].count - 1).type;
    }
};

} // namespace zv::test
