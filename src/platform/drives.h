// Drive letters: short names for the places where data files are usually kept.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kpt::platform {

enum class DriveKind { Fixed, Removable, Other };

struct Drive {
  char letter = 'c';  // In lower case.
  DriveKind kind = DriveKind::Fixed;
  std::string root;
};

// In the order of their letters: c: the start directory, d: onward the media, h: the home (if any), z: the root.
std::vector<Drive> AssignDrives(const std::string& startDirectory, std::span<const std::string> media,
                                const std::optional<std::string>& home);

// Where removable media are mounted, according to a table in the format of /proc/mounts.
std::vector<std::string> MountedMedia(const std::string& mountTable);

// The absolute, normal host path that `path` names: either a drive path ("c:\data", "H:data/x"), or a host path, which
// may be relative to `directory`. Nothing when the drive does not exist.
std::optional<std::string> ResolvePath(std::string_view path, std::string_view directory,
                                       std::span<const Drive> drives);

// Why a disk could not be used. The numbers index the File Window's texts.
enum class CriticalError {
  WriteProtected = 0,
  UnknownDrive = 1,
  DriveNotReady = 2,
  DataError = 4,
  SeekError = 6,
  UnknownFormat = 7,
  WriteFault = 10,
  ReadFault = 11,
  GeneralFailure = 12,
  InvalidDiskChange = 15,
};

CriticalError CriticalErrorOf(std::error_code error);

}  // namespace kpt::platform
