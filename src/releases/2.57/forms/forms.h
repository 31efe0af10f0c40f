// The pages that release 2.57 lays out otherwise than release 2.73, and the help topics of all its pages.
#pragma once

#include "frame/product.h"

namespace kpt::r257 {

PageForm WN_SPECIFICATIONS();
PageForm WN_UNIT_IDENTITY();
PageForm WN_UNIT_MISCELLANEOUS_CONTROLS();
PageForm WN_UNIT_DATA_PARAMETERS();

void NumberHelpTopics(Product& product);

}  // namespace kpt::r257
