#pragma once

namespace zv {

// Reads the buddy list, creates the server list and the chat rooms, and starts the
// download thread. The host settings and the option "autoupdate" must have their values by now.
void start_online_services();

// Says goodbye to every server, ends the threads and releases what start_online_services made.
void stop_online_services();

} // namespace zv
