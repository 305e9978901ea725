#pragma once

#include "game/customs/flame_params.h"

namespace zv::test {

// A flame with every slider at its default.
inline flame_settings default_flame() {
    flame_settings flame;
    for (int slider = 0; const flame_param& param : flame_param_table()) {
        flame_set_param(flame, slider++, param.default_value);
    }
    return flame;
}

} // namespace zv::test
