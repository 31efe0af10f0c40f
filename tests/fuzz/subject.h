#pragma once

#include <string>
#include <vector>

#include "family/programs.h"

namespace kpt::fuzz {

// One program of the family, with what would be too slow to make for every run.
struct Subject {
  explicit Subject(const family::Program& program);

  // Replaces the data by the demo radio's.
  void Fill(Database& database) const;

  Product product;
  sim::Contents radio;
  std::string dataFile;  // The demo radio, saved.
};

std::vector<Subject> AllSubjects();

}  // namespace kpt::fuzz
