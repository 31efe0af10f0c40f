// The pages that are laid out otherwise than the K7150's, and the help topics of all pages.
#pragma once

#include "frame/product.h"

namespace kpt::k712x {

PageForm WN_SPECIFICATIONS();
PageForm WN_UNIT_IDENTITY();
PageForm WN_UNIT_PRESET_CALLS();
PageForm WN_UNIT_CONVENTIONAL_CHANNELS();
PageForm WN_UNIT_ALERT_PARAMETERS();
PageForm WN_UNIT_MISCELLANEOUS_CONTROLS();
PageForm WN_UNIT_DIAGNOSTICS();
PageForm WN_UNIT_DATA_PARAMETERS();
PageForm WN_OWN_FLEET_IDENTITY();
PageForm WN_OWN_FLEET_PARAMETERS();
PageForm WN_NETWORK_PARAMETERS();

void NumberHelpTopics(Product& product);

}  // namespace kpt::k712x
