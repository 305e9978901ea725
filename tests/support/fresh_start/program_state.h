#pragma once

namespace zv::test {

// Puts every record of the program that a test can change back as the program starts with it. Every test
// begins with it: the test programs' main calls it before each fixture is made.
void reset_program_state();

} // namespace zv::test
