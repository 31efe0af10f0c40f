#include "contract/page_layout.h"

#include <algorithm>

#include "fields/wn_data_page.h"
#include "support/desktop_bench.h"

namespace kpt::test {
namespace {

using Faults = std::vector<std::string>;

std::string NameOf(const kit::Object& object) {
  if (const auto* widget = dynamic_cast<const FieldWidget*>(&object)) {
    return std::string(widget->GetItem().GetId().identifier);
  }
  return dynamic_cast<const kit::Container*>(&object) ? "a table" : '"' + object.PrintedText() + '"';
}

// As the numbers do in a table that has several entries to a line.
bool StandsBetweenCells(const kit::Object& label, const kit::Object& lower) {
  const auto* table = dynamic_cast<const kit::Container*>(&lower);
  if (!table) return false;
  const kit::Rect area = label.ScreenArea();
  const auto onItsLine = [area](const auto& cell) { return cell->ScreenArea().top == area.top; };
  const auto covered = [area](const auto& cell) { return !cell->ScreenArea().Intersection(area).Empty(); };
  return std::ranges::any_of(table->Children(), onItsLine) && std::ranges::none_of(table->Children(), covered);
}

bool Covers(const kit::Object& upper, const kit::Object& lower) {
  return !lower.Area().Intersection(upper.Area()).Empty() && !StandsBetweenCells(upper, lower);
}

void CheckPlaces(const kit::Container& window, Faults& faults) {
  const auto& children = window.Children();
  for (auto lower = children.begin(); lower != children.end(); ++lower) {
    const kit::Object& object = **lower;
    if (object.Area().Right() > window.Viewport().width) faults.push_back(NameOf(object) + " is cut by the edge");
    for (auto upper = lower + 1; upper != children.end(); ++upper) {
      if (Covers(**upper, object)) faults.push_back(NameOf(**upper) + " covers " + NameOf(object));
    }
    if (const auto* table = dynamic_cast<const kit::Container*>(&object)) CheckPlaces(*table, faults);
  }
}

void CheckField(const FI_BASE& item, const RowLayout& layout, Faults& faults) {
  const std::string name(item.GetId().identifier);
  if (!item.HasWidget()) faults.push_back(name + " is missing");
  const auto* number = dynamic_cast<const FI_INTEGER*>(&item);
  if (!number) return;
  for (const std::int32_t bound : {number->GetLowerBound(), number->GetUpperBound()}) {
    const std::string text = number->GetScale().ToText(bound);
    if (std::ssize(text) > layout.width + 1) faults.push_back(name + " cuts " + text);
  }
}

}  // namespace

std::vector<std::string> FindLayoutFaults(const Schema& schema, const PageForm& form) {
  DesktopBench bench;
  bench.services.program.accessLevel = DisplayOnly - 1;
  FI_LIST db(schema, bench.services.program, bench.services.messages);
  const auto& page = bench.windows.Add(std::make_unique<WN_DATA_PAGE>(bench.services, db, form));

  Faults faults;
  CheckPlaces(page, faults);
  for (const FormElement& element : form.elements) {
    if (const auto* row = std::get_if<RowLayout>(&element.layout)) CheckField(db[element.key], *row, faults);
  }
  return faults;
}

}  // namespace kpt::test
