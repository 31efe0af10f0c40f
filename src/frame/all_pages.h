// The commands that go through a product's pages.
#pragma once

#include "frame/product.h"
#include "services/services.h"

namespace kpt {

// Stops at the first fault, and shows its page until the user has read the message.
Verdict RunFinalValidation(Services& services, const Product& product, FI_LIST& db);

void PrintAllPages(Services& services, const Product& product, FI_LIST& db);

}  // namespace kpt
