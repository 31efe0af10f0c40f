/*
 * Validates or prints a product's pages by building each one from its form for just as long as it
 * is needed. Only a page with a fault is put on the screen.
 */
#include "frame/all_pages.h"

#include <algorithm>
#include <stdexcept>

#include "fields/wn_data_page.h"

namespace kpt {
namespace {

const PageForm& FindPage(const Product& product, std::string_view title) {
  const auto found = std::ranges::find(product.pages, title, &PageForm::title);
  // The titles in finalValidation must match a page's title exactly; one that does not is an error
  // in the product's data.
  if (found == product.pages.end()) throw std::logic_error("no page " + std::string(title));
  return *found;
}

// Most messages do not say which field they mean, so its page stands behind them.
void ShowFault(Services& services, std::unique_ptr<WN_DATA_PAGE> faulty) {
  // The window manager owns the page from here, so the reference is what remains to reach it by
  // until Close.
  WN_DATA_PAGE& page = services.windows.Add(std::move(faulty));
  page.ShowCulprit();
  services.windows.RunUntil([&] { return !services.program.messagePending; });
  services.windows.Close(page);
}

}  // namespace

Verdict RunFinalValidation(Services& services, const Product& product, FI_LIST& db) {
  // Stays set while a faulty page is shown, which keeps WN_DATA_PAGE from running field rules as
  // the focus moves.
  services.program.finalValidationActive = true;
  const bool valid = std::ranges::all_of(product.finalValidation, [&](std::string_view title) {
    auto page = std::make_unique<WN_DATA_PAGE>(services, db, FindPage(product, title));
    if (page->ValidateForFinal() == Verdict::Accept) return true;
    ShowFault(services, std::move(page));
    return false;
  });
  services.program.finalValidationActive = false;
  return valid ? Verdict::Accept : Verdict::Refuse;
}

void PrintAllPages(Services& services, const Product& product, FI_LIST& db) {
  // Each page is a temporary that was never shown, so its destructor resets the page state before
  // the next is built.
  for (const PageForm& form : product.pages) WN_DATA_PAGE(services, db, form).Print();
  ReportPrinterStatus(services);
}

}  // namespace kpt
