/*
 * Owns the list of rooms and the worker thread that refreshes it from the configured master
 * server. browser_create_thread must run before get_server_list and browser_start_thread, which
 * dereference the two pointers it fills.
 */
#include "net/rooms/browser.h"

#include "base/hosts.h"
#include "net/connection/network.h"
#include "platform/threads.h"

#include <memory>

namespace zv {
namespace {

std::unique_ptr<ServerList> server_list;
std::unique_ptr<worker_thread> browser_thread;

void browser_thread_fetch(const std::stop_token& stop) {
    if (const auto master = host_address_of(host_setting::master_host)) {
        server_list->fetch(address_text_of(*master), [&stop] { return stop.stop_requested(); });
    }
}

} // namespace

ServerList& get_server_list() {
    return *server_list;
}

void browser_start_thread() {
    if (!browser_thread->is_running()) {
        browser_thread->start();
    }
}

void browser_create_thread() {
    browser_destroy_thread();
    server_list = std::make_unique<ServerList>();
    browser_thread = std::make_unique<worker_thread>(worker_thread::job{
        .start = browser_thread_fetch, .condition = [] { return server_list->is_fetching(); }});
}

void browser_destroy_thread() {
    // The thread's job uses server_list, so the thread has to end before the list is released.
    browser_thread.reset();
    server_list.reset();
}

} // namespace zv
