#pragma once

#include "platform/socket.h"

namespace zv {

// Brings the files of the content host's two lists up to date, and writes what it did to autoupdate.log.
// While no content host is set it only says so there.
void run_autoupdate(const cancel_check& cancelled = {});

} // namespace zv
