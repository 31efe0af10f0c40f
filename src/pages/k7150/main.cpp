#include "frame/run_program.h"
#include "pages/k7150/product.h"

int main(int argc, char* argv[]) { return kpt::RunProgram(kpt::k7150::MakeProduct(), argc, argv); }
