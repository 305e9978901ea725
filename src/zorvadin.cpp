/*
 * Passes the program's arguments to run_main and returns its result.
 */
#include "main/run_main.h"

int main(int argc, char** argv) {
    return zv::run_main(argc, argv);
}
