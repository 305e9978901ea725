#pragma once

#include "platform/socket.h"

namespace zv {

// Brings the files of the content host's two lists up to date, and writes what it did to autoupdate.log.
// Does nothing while no content host is set.
void run_autoupdate(const cancel_check& cancelled = {});

} // namespace zv
