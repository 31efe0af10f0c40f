#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kpt::k7150 {

// The radio code of a numbering model is also the number of digits that its prefixes have.
enum class AnnModel { Small, Medium, Large, ExtendedLarge };

// How the ten blocks of 800 idents under one prefix are used. The first FPP blocks are one fleet each, the last MEP
// blocks hold mini-fleets, and each block between them is ten fleets of 80 idents.
struct FleetStructure {
  int fpp = 0;
  int mep = 0;
};

// A party under the ANN dialling scheme, both as the digits that are dialled and as an MPT1327 prefix and ident.
// The digits are a lead digit, the prefix, and four that hold the fleet and the number within it.
class NP_ANN_NUMBER {
 public:
  enum class Form { MiniFleet, StandardFleet, FppFleet, None };
  enum class Status { Valid, BadPrefix, OutsideStructure, WrongDigitCount, NoSuchNumber, BadStructure, NonDigit };

  NP_ANN_NUMBER(int prefix, int ident, FleetStructure structure, AnnModel model);
  NP_ANN_NUMBER(std::string_view dialled, FleetStructure structure, AnnModel model);

  static bool ContainsNonDigit(std::string_view text);
  static bool IsFppMepValid(FleetStructure structure);
  static bool CheckDigitCount(std::string_view text, AnnModel model);
  static int GetHighestPrefix(AnnModel model);
  static bool IsPrefixInRange(int prefix, AnnModel model);
  static std::optional<int> ParsePrefix(std::string_view text, AnnModel model);

  // The other getters have a meaning only for a valid number.
  Status GetStatus() const { return status_; }
  const std::string& GetDialledString() const { return dialled_; }
  int GetPrefix() const { return prefix_; }
  int GetIdent() const { return ident_; }
  Form GetForm() const { return form_; }
  bool IsGroup() const { return isGroup_; }
  int GetInFleetNumber() const { return inFleetNumber_; }
  // These two are of the fleet's individuals or of its groups, whichever this number is one of.
  int GetBaseIdent() const { return baseIdent_; }
  int GetHighestInFleetNumber() const { return highestInFleetNumber_; }

 private:
  Status TakeAddress(FleetStructure structure, AnnModel model);
  Status TakeDialledString(FleetStructure structure, AnnModel model);
  std::optional<int> DecodeDialledString(FleetStructure structure) const;
  Status SplitIdent(FleetStructure structure);
  std::string FormatDialledString(AnnModel model) const;

  std::string dialled_;
  int prefix_ = 0;
  int ident_ = 0;
  Form form_ = Form::None;
  bool isGroup_ = false;
  char leadDigit_ = '7';
  int fleet_ = 0;
  int inFleetNumber_ = 0;
  int baseIdent_ = 0;
  int highestInFleetNumber_ = 0;
  Status status_ = Status::Valid;
};

}  // namespace kpt::k7150
