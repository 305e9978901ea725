#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Starts the download thread. With the option "autoupdate" on it first runs the updater.
void start_download_demon();

// Interrupts the transfer in progress and waits for the thread to end.
void stop_download_demon();

// Stops the thread as above, and forgets that anything arrived, as before the thread first starts.
void forget_downloads();

// Queues a request: a user name, whose looks are fetched, or "<url> <path> <checksum>". It is dropped
// while the option "autoupdate" is off.
void download_enqueue(std::string_view request);

// The requests that wait, in the order of the queue's places, which is not the oldest first once it has
// gone round.
std::vector<std::string> queued_downloads();

// Once per frame step: moves the thread's messages into the message log, and says whether files have
// arrived since the last call, so that the looks need reloading.
bool collect_downloads();

} // namespace zv
