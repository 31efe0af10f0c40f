#include "frame/all_pages.h"

#include <algorithm>
#include <stdexcept>

#include "fields/wn_data_page.h"

namespace kpt {
namespace {

const PageForm& FindPage(const Product& product, std::string_view title) {
  const auto found = std::ranges::find(product.pages, title, &PageForm::title);
  if (found == product.pages.end()) throw std::logic_error("no page " + std::string(title));
  return *found;
}

}  // namespace

Verdict RunFinalValidation(Services& services, const Product& product, FI_LIST& db) {
  services.program.finalValidationActive = true;
  const bool valid = std::ranges::all_of(product.finalValidation, [&](std::string_view title) {
    return WN_DATA_PAGE(services, db, FindPage(product, title)).ValidateForFinal() == Verdict::Accept;
  });
  services.program.finalValidationActive = false;
  return valid ? Verdict::Accept : Verdict::Refuse;
}

void PrintAllPages(Services& services, const Product& product, FI_LIST& db) {
  for (const PageForm& form : product.pages) WN_DATA_PAGE(services, db, form).Print();
  ReportPrinterStatus(services);
}

}  // namespace kpt
