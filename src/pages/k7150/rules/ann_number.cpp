#include "pages/k7150/rules/ann_number.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace kpt::k7150 {
namespace {

using Form = NP_ANN_NUMBER::Form;
using Status = NP_ANN_NUMBER::Status;

constexpr int LowestIdent = 2;
constexpr int HighestIdent = 8000;
constexpr int Blocks = 10;
constexpr int IdentsPerBlock = 800;

constexpr int HighestPrefixes[] = {0, 9, 99, 127};
constexpr int TrailingDigits = 4;
constexpr int DigitsBesidePrefix = 1 + TrailingDigits;

// A run of in-fleet numbers that lie on consecutive idents.
struct Run {
  Form form;
  char leadDigit;
  bool isGroup;
  int first;
  int last;
  int offset;  // Of the first number's ident, from the fleet's lowest.
};

// Three mini-fleets share 80 idents, of which two belong to no number.
constexpr Run Runs[] = {
    {Form::FppFleet, '7', false, 200, 899, 0},    {Form::FppFleet, '7', true, 900, 998, 700},
    {Form::StandardFleet, '7', false, 20, 89, 0}, {Form::StandardFleet, '7', true, 90, 99, 70},
    {Form::MiniFleet, '7', false, 20, 41, 0},     {Form::MiniFleet, '7', true, 90, 93, 68},
    {Form::MiniFleet, '8', false, 20, 41, 22},    {Form::MiniFleet, '8', true, 90, 93, 72},
    {Form::MiniFleet, '9', false, 20, 41, 44},    {Form::MiniFleet, '9', true, 90, 93, 76},
};

int IdentsPerFleet(Form form) { return form == Form::FppFleet ? IdentsPerBlock : IdentsPerBlock / 10; }
// The trailing digits are the fleet times this, plus the in-fleet number.
int FleetWeight(Form form) { return form == Form::FppFleet ? 1000 : 100; }
int LowestIdentOf(int fleet, Form form) { return LowestIdent + fleet * IdentsPerFleet(form); }

Form ComputeForm(int ident, FleetStructure structure) {
  if (ident < LowestIdent || ident > HighestIdent) return Form::None;
  const int block = (ident - LowestIdent) / IdentsPerBlock;
  if (block >= Blocks - structure.mep) return Form::MiniFleet;
  return block < structure.fpp ? Form::FppFleet : Form::StandardFleet;
}

int ToNumber(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

NP_ANN_NUMBER::NP_ANN_NUMBER(int prefix, int ident, FleetStructure structure, AnnModel model)
    : prefix_(prefix), ident_(ident) {
  status_ = TakeAddress(structure, model);
}

NP_ANN_NUMBER::NP_ANN_NUMBER(std::string_view dialled, FleetStructure structure, AnnModel model) : dialled_(dialled) {
  status_ = TakeDialledString(structure, model);
}

bool NP_ANN_NUMBER::ContainsNonDigit(std::string_view text) { return !std::ranges::all_of(text, IsDigit); }

bool NP_ANN_NUMBER::IsFppMepValid(FleetStructure structure) {
  return structure.fpp >= 0 && structure.mep >= 0 && structure.mep <= Blocks - structure.fpp;
}

bool NP_ANN_NUMBER::CheckDigitCount(std::string_view text, AnnModel model) {
  if (model == AnnModel::ExtendedLarge && CheckDigitCount(text, AnnModel::Large)) return true;
  return std::ssize(text) == DigitsBesidePrefix + static_cast<int>(model);
}

int NP_ANN_NUMBER::GetHighestPrefix(AnnModel model) { return HighestPrefixes[static_cast<int>(model)]; }

bool NP_ANN_NUMBER::IsPrefixInRange(int prefix, AnnModel model) {
  return prefix >= 0 && prefix <= GetHighestPrefix(model);
}

std::optional<int> NP_ANN_NUMBER::ParsePrefix(std::string_view text, AnnModel model) {
  if (model == AnnModel::Small) return 0;
  if (!CheckDigitCount(text, model)) return std::nullopt;
  const int prefix = ToNumber(text.substr(1, text.size() - DigitsBesidePrefix));
  return IsPrefixInRange(prefix, model) ? std::optional(prefix) : std::nullopt;
}

Status NP_ANN_NUMBER::TakeAddress(FleetStructure structure, AnnModel model) {
  if (!IsFppMepValid(structure)) return Status::BadStructure;
  if (!IsPrefixInRange(prefix_, model)) return Status::BadPrefix;
  const Status status = SplitIdent(structure);
  if (status == Status::Valid) dialled_ = FormatDialledString(model);
  return status;
}

Status NP_ANN_NUMBER::TakeDialledString(FleetStructure structure, AnnModel model) {
  if (!CheckDigitCount(dialled_, model)) return Status::WrongDigitCount;
  if (ContainsNonDigit(dialled_)) return Status::NonDigit;
  if (!IsFppMepValid(structure)) return Status::BadStructure;

  const std::optional<int> prefix = ParsePrefix(dialled_, model);
  if (!prefix) return Status::BadPrefix;
  prefix_ = *prefix;

  const std::optional<int> ident = DecodeDialledString(structure);
  if (!ident) return Status::NoSuchNumber;
  ident_ = *ident;
  return SplitIdent(structure);
}

std::optional<int> NP_ANN_NUMBER::DecodeDialledString(FleetStructure structure) const {
  const int trailing = ToNumber(dialled_.substr(dialled_.size() - TrailingDigits));
  for (const Run& run : Runs) {
    const int lowestIdent = LowestIdentOf(trailing / FleetWeight(run.form), run.form);
    const int number = trailing % FleetWeight(run.form);
    if (run.leadDigit == dialled_.front() && run.form == ComputeForm(lowestIdent, structure) && number >= run.first &&
        number <= run.last) {
      return lowestIdent + run.offset + number - run.first;
    }
  }
  return std::nullopt;
}

Status NP_ANN_NUMBER::SplitIdent(FleetStructure structure) {
  const Form form = ComputeForm(ident_, structure);
  for (const Run& run : Runs) {
    if (run.form != form) continue;
    fleet_ = (ident_ - LowestIdent) / IdentsPerFleet(form);
    baseIdent_ = LowestIdentOf(fleet_, form) + run.offset;
    inFleetNumber_ = run.first + ident_ - baseIdent_;
    if (inFleetNumber_ < run.first || inFleetNumber_ > run.last) continue;

    form_ = form;
    isGroup_ = run.isGroup;
    leadDigit_ = run.leadDigit;
    highestInFleetNumber_ = run.last;
    return Status::Valid;
  }
  return Status::OutsideStructure;
}

std::string NP_ANN_NUMBER::FormatDialledString(AnnModel model) const {
  // With a precision of nought, the small model's prefix 0 prints as nothing.
  return Format("%c%.*d%.*d", leadDigit_, static_cast<int>(model), prefix_, TrailingDigits,
                fleet_ * FleetWeight(form_) + inFleetNumber_);
}

}  // namespace kpt::k7150
