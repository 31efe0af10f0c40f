#include "family/programs.h"

#include "ltr/k7180/product.h"
#include "ltr/k7185/product.h"
#include "pages/k7150/product.h"
#include "releases/2.11/product.h"
#include "releases/2.57/product.h"
#include "variants/k712x/product.h"

namespace kpt::family {
namespace {

constexpr Program Table[] = {
    {"kpt7150c", k7150::MakeProduct}, {"kpt7150c-257", r257::MakeProduct}, {"kpt7150c-211", r211::MakeProduct},
    {"kpt712xc", k712x::MakeProduct}, {"kpt7185c", k7185::MakeProduct},    {"kpt7180c", k7180::MakeProduct},
};

}  // namespace

std::string Program::Executable() const { return PROGRAM_DIRECTORY "/" + std::string(name); }

std::string Program::DemoRadioFile() const { return RADIO_DIRECTORY "/" + std::string(name) + ".txt"; }

std::span<const Program> Programs() { return Table; }

}  // namespace kpt::family
