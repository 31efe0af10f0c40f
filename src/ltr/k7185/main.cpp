/*
 * Hands the K7185's product description to the shared program runner, whose result becomes the
 * exit code.
 */
#include "frame/run_program.h"
#include "ltr/k7185/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::k7185::MakeProduct(), argc, argv); }
