#pragma once

#include <string>
#include <vector>

#include "fields/form.h"
#include "fields/schema.h"

namespace kpt::test {

// What looks wrong on the page at 80 by 24 cells: things that cover each other, that reach beyond the right edge of
// their window or that are missing, and number fields too narrow for their bounds.
std::vector<std::string> FindLayoutFaults(const Schema& schema, const PageForm& form);

}  // namespace kpt::test
