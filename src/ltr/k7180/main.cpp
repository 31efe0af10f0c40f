/*
 * Hands the K7180's product description and the command line to the shared frame, whose result
 * becomes the exit code.
 */
#include "frame/run_program.h"
#include "ltr/k7180/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::k7180::MakeProduct(), argc, argv); }
