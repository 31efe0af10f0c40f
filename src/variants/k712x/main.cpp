#include "frame/run_program.h"
#include "variants/k712x/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::k712x::MakeProduct(), argc, argv); }
