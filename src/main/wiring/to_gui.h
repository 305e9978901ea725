#pragma once

#include "gui/gui_root.h"

namespace zv {

// Passes a call on to the GUI root, when there is one.
template <auto operation, typename... Arguments>
void to_gui(Arguments... arguments) {
    if (gui_root) {
        (gui_root.get()->*operation)(arguments...);
    }
}

} // namespace zv
