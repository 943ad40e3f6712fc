/*
 * Passes the arguments to RunProgram and exits with its result.
 */
#include "program/program.h"

int main(int argc, char* argv[]) {
    return program::RunProgram(argc, argv);
}
