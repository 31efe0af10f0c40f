/*
 * Runs the program with this release's product and returns its status.
 */
#include "frame/run_program.h"
#include "releases/2.11/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::r211::MakeProduct(), argc, argv); }
