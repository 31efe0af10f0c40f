/*
 * Builds and owns the items that the schema lists, and finds them by identifier. Rows are added in
 * schema order, so a table must come before its columns. Defaults wait until all items exist,
 * since a rule may read any of them. A transaction copies the contents of the items and the state
 * of the rules, and its destructor puts both back unless it was committed.
 */
#include "fields/fi_list.h"

#include <stdexcept>
#include <utility>

namespace kpt {
namespace {

// The kind decides which type of options is read; std::get throws std::bad_variant_access if the
// row holds another.
std::unique_ptr<FI_BASE> MakeItem(const FI_BASE::Place& place, const SchemaRow& row) {
  switch (row.kind) {
    case FieldKind::Integer: return std::make_unique<FI_INTEGER>(place, std::get<NumberSpec>(row.options));
    case FieldKind::String: return std::make_unique<FI_STRING>(place, std::get<TextSpec>(row.options));
    case FieldKind::Enum: return std::make_unique<FI_ENUM>(place, std::get<ChoiceSpec>(row.options));
    case FieldKind::Button: return std::make_unique<FI_BUTT>(place, std::get<ChoiceSpec>(row.options));
    case FieldKind::Table: break;
  }
  return std::make_unique<FI_TABLE>(place, std::get<TableSpec>(row.options));
}

}  // namespace

FI_LIST::Transaction::Transaction(FI_LIST& db) : db_(db), ruleState_(db.ruleState_) {
  contents_.reserve(db.items_.size());
  for (const auto& item : db.items_) contents_.push_back(item->GetContents());
}

FI_LIST::Transaction::~Transaction() {
  if (committed_) return;
  // Copies and items are matched by index, which holds because items are added only while the list
  // is constructed. What is not in Contents, such as the enabling, stays as it is.
  for (std::size_t i = 0; i < contents_.size(); ++i) db_.items_[i]->SetContents(std::move(contents_[i]));
  db_.ruleState_ = std::move(ruleState_);
}

FI_LIST::FI_LIST(const Schema& schema, ProgramState& program, Messenger& messenger)
    : program_(program),
      messenger_(messenger),
      afterDefaults_(schema.afterDefaults),
      traits_(schema.traits),
      unknownCode_(schema.unknownCode),
      manners_(schema.manners) {
  for (const SchemaRow& row : schema.rows) Add(row);
  SetAllDefaults();
}

void FI_LIST::Add(const SchemaRow& row) {
  const std::string_view identifier = row.field.identifier;
  // The part before the first underscore names the table: "AB_CD" becomes a column if "AB" is a
  // table already added. Otherwise the cast gives null and the item stands alone.
  auto* table = dynamic_cast<FI_TABLE*>(Find(identifier.substr(0, identifier.find('_'))));
  FI_BASE& item = *items_.emplace_back(MakeItem({*this, row.field, row.kind, table}, row));
  // The map keeps a view of the identifier and no copy, so the characters must outlive the list.
  if (!byIdentifier_.emplace(identifier, &item).second) throw std::logic_error("two fields " + std::string(identifier));
  if (table) table->AddColumn(item);
}

FI_BASE& FI_LIST::operator[](FieldId field) const {
  FI_BASE* item = Find(field.identifier);
  if (!item) throw std::logic_error("no field " + std::string(field.identifier));
  return *item;
}

FI_BASE* FI_LIST::Find(std::string_view identifier) const {
  const auto found = byIdentifier_.find(identifier);
  return found == byIdentifier_.end() ? nullptr : found->second;
}

void FI_LIST::SetAllDefaults() {
  // The rules' state is cleared first, so that neither the defaults nor the closing steps work
  // with what was left from before.
  ruleState_ = {};
  for (const auto& item : items_) item->Reset();
  for (const Action& step : afterDefaults_) step(*this);
}

void FI_LIST::ResetPageState() {
  focused_ = {};
  for (const auto& item : items_) item->ResetPageState();
}

void FI_LIST::EnablePageMenuItem(bool enabled, std::string_view title) {
  if (enabled) {
    // Only disabled titles are kept, so a page that no rule has named counts as enabled.
    ruleState_.disabledPages.erase(std::string(title));
  } else {
    ruleState_.disabledPages.emplace(title);
  }
}

void FI_LIST::PostFieldError(std::string_view text) {
  if (program_.messagePending || program_.busy || program_.helpTransition != HelpTransition::None) return;
  // The first message wins. This list never clears the flag, so later texts are dropped until the
  // program does.
  program_.messagePending = true;
  messenger_.QueueFieldError(std::string(text));
}

// The verdict is a refusal even when the text itself is dropped.
Verdict FI_LIST::Refuse(std::string_view text) {
  PostFieldError(text);
  return Verdict::Refuse;
}

}  // namespace kpt
