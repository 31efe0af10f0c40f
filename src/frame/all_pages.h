// The commands that go through a product's pages without showing them.
#pragma once

#include "frame/product.h"
#include "services/services.h"

namespace kpt {

// Stops at the first fault, whose message is queued.
Verdict RunFinalValidation(Services& services, const Product& product, FI_LIST& db);

void PrintAllPages(Services& services, const Product& product, FI_LIST& db);

}  // namespace kpt
