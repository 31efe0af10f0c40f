#include "frame/run_program.h"
#include "releases/2.57/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::r257::MakeProduct(), argc, argv); }
