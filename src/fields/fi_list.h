#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "fields/fi_choice.h"
#include "fields/fi_integer.h"
#include "fields/fi_string.h"
#include "fields/fi_table.h"
#include "services/messenger.h"
#include "services/program_state.h"

namespace kpt {

struct FocusedField {
  const FI_BASE* item = nullptr;
  int element = 0;
};

// The radio database as the user edits it: every field item, and all else that a rule can see or change.
class FI_LIST {
  // What the rules keep beside the fields.
  struct RuleState {
    std::set<std::string, std::less<>> disabledPages;
    std::map<std::type_index, std::any> objects;
  };

 public:
  // Takes back every change to the list at the end of its scope, unless it was committed.
  class Transaction {
   public:
    explicit Transaction(FI_LIST& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit() { committed_ = true; }

   private:
    FI_LIST& db_;
    std::vector<FI_BASE::Contents> contents_;
    RuleState ruleState_;
    bool committed_ = false;
  };

  // Creates all items, and only then gives them their defaults.
  FI_LIST(const Schema& schema, ProgramState& program, Messenger& messenger);
  FI_LIST(const FI_LIST&) = delete;
  FI_LIST& operator=(const FI_LIST&) = delete;

  // Naming a field that this program lacks is a mistake in its tables, and throws.
  FI_BASE& operator[](FieldId field) const;
  template <class Item>
  Item& operator[](Handle<Item> field) const {
    return dynamic_cast<Item&>((*this)[FieldId(field)]);
  }
  FI_BASE* Find(std::string_view identifier) const;
  std::span<const std::unique_ptr<FI_BASE>> GetItems() const { return items_; }

  // Also lifts all locks, enables all pages and forgets the rules' state, before the schema's closing steps run.
  void SetAllDefaults();
  void ResetPageState();

  // For the help macros: the field that has the focus of the page that shows `beside`; no item if that is not open.
  FocusedField GetFocusedField(const FI_BASE& beside) const { return beside.HasWidget() ? focused_ : FocusedField{}; }
  void SetFocusedField(FocusedField field) { focused_ = field; }

  // The rules' one object of this type, made when it is first asked for. It is copied, so it points into nothing.
  template <class Type>
  Type& State() {
    std::any& object = ruleState_.objects[typeid(Type)];
    return object.has_value() ? std::any_cast<Type&>(object) : object.emplace<Type>();
  }
  template <class Type>
  const Type& Traits() const {
    return std::any_cast<const Type&>(traits_);
  }
  UnknownCode OnUnknownCode() const { return unknownCode_; }
  const FieldManners& GetManners() const { return manners_; }

  // The rules' say in whether a page can be opened; the access level has its own.
  void EnablePageMenuItem(bool enabled, std::string_view title);
  bool IsPageEnabled(std::string_view title) const { return !ruleState_.disabledPages.contains(title); }

  // Queues a text for the user. It is dropped while another waits, while help is shown and while a row is inserted.
  void PostFieldError(std::string_view text);
  Verdict Refuse(std::string_view text);
  void Report(std::string_view text) const { messenger_.Report(text); }
  void ReportWithCancel(std::string_view text) const { messenger_.ReportWithCancel(text); }

  ProgramState& GetProgram() const { return program_; }

 private:
  void Add(const SchemaRow& row);

  ProgramState& program_;
  Messenger& messenger_;
  std::vector<Action> afterDefaults_;
  std::any traits_;
  UnknownCode unknownCode_;
  FieldManners manners_;
  std::vector<std::unique_ptr<FI_BASE>> items_;
  std::unordered_map<std::string_view, FI_BASE*> byIdentifier_;
  FocusedField focused_;
  RuleState ruleState_;
};

}  // namespace kpt
