// Makes a program's help file, whose topics go by number, from texts that go by field.
#pragma once

#include <span>
#include <string>

#include "frame/product.h"
#include "help_compiler/help_texts.h"

namespace kpt::help {

struct Compilation {
  std::string file;
  Problems problems;  // With any, the file is not fit for use.
};

// Later folders override earlier ones. Every topic is tried on the program's default data.
Compilation Compile(const Product& product, std::span<const std::string> folders);

// The command line is the file to write, and then the folders. Gives the exit status.
int Run(const Product& product, std::span<char* const> arguments);

}  // namespace kpt::help
