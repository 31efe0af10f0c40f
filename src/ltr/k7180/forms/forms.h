// The pages that the K7180 program has in place of the K7185's.
#pragma once

#include "fields/form.h"

namespace kpt::k7180 {

PageForm WN_LTR_GROUP_DATA();
PageForm WN_LTR_CHANNEL_CALCULATOR();

}  // namespace kpt::k7180
