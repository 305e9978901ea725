#include "net/services.h"

#include "net/connection/http.h"
#include "net/downloads/downloads.h"
#include "net/game_server/client.h"
#include "net/rooms/browser.h"
#include "net/rooms/buddies.h"
#include "net/rooms/chat_rooms.h"

namespace zv {

void start_online_services() {
    http_start();
    buddy_init();
    browser_create_thread();
    start_download_demon();
    create_chat_rooms();
}

void stop_online_services() {
    close_game_connection();
    stop_download_demon();
    destroy_chat_rooms();
    // The browser's thread counts buddies, so it ends before their list does.
    browser_destroy_thread();
    buddy_deinit();
    http_stop();
}

} // namespace zv
