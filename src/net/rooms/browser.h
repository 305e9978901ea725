#pragma once

#include "net/rooms/server_list.h"

namespace zv {

// The program's list of rooms; it exists between start_online_services and stop_online_services.
ServerList& get_server_list();

// Refreshes the list in the background, unless a refresh is running.
void browser_start_thread();

// Creates the list and its idle thread; ends the thread and releases the list.
void browser_create_thread();
void browser_destroy_thread();

} // namespace zv
