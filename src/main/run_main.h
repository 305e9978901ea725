#pragma once

namespace zv {

// The whole life of the program; returns its exit code.
int run_main(int argc, char** argv);

} // namespace zv
