/*
 * Turns a disk error into the message for the user, by using the number of its
 * platform::CriticalError as an index into a table of texts. The texts must therefore stay in the
 * order of that enumeration, repeated ones included.
 */
#include "frame/critical_error.h"

#include <array>

#include "platform/drives.h"

namespace kpt {
namespace {

// By the number of the platform::CriticalError.
constexpr std::array Texts{
    "ERROR! Disk is write protected, cancel this, remove disk and unprotect",
    "ERROR! Unknown disk drive",
    "ERROR! Drive not ready, please insert a disk",
    "ERROR! Unknown command",
    "ERROR! CRC data error",
    "ERROR! Bad drive request structure length",
    "ERROR! Disk seek error",
    "ERROR! Unknown disk format error",
    "ERROR! Disk sector not found",
    "ERROR! Printer out of paper",
    "ERROR! Unable to write data",
    "ERROR! Unable to read data",
    "ERROR! General hardware error",
    "ERROR! Unknown hardware error",
    "ERROR! Unknown hardware error",
    "ERROR! Invalid disk change",
};

}  // namespace

std::string_view CriticalErrorText(std::error_code error) {
  // A number beyond the table throws std::out_of_range. The view returned refers to a literal, so
  // it may be kept.
  return Texts.at(static_cast<std::size_t>(platform::CriticalErrorOf(error)));
}

}  // namespace kpt
