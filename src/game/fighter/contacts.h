// What happens where two geoms touch.
#pragma once

#include <ode/common.h>

namespace zv {

// Makes the contact joints of a pair, lets hands grab and blades cut, and keeps the contacts that count.
void contact_callback(dGeomID first, dGeomID second);

// After the step: turns the contacts kept into injury, score, disqualification and blood.
void process_contacts();

} // namespace zv
