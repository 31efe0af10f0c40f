// The programs of the family, for whatever tests or measures them all.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/product.h"
#include "simulated_radio/contents.h"

namespace kpt::family {

struct Program {
  std::string_view name;  // The command.
  Product (*makeProduct)();

  // Where the build has put it. Its help and passwords lie there too, with ".txt" and ".passwords" added.
  std::string Executable() const;
  // A valid radio of the program's newest version.
  std::string DemoRadioFile() const;
  sim::Contents DemoRadio() const { return sim::LoadContents(DemoRadioFile()); }
};

std::span<const Program> Programs();

}  // namespace kpt::family
