// The help compiler of one program, whose product the build names.

#include PRODUCT_HEADER
#include "help_compiler/compiler.h"

int main(int argc, char* argv[]) {
  return kpt::help::Run(kpt::PRODUCT_NAMESPACE::MakeProduct(), {argv + 1, argv + argc});
}
