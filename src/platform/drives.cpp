#include "platform/drives.h"

#include <mntent.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/paths.h"
#include "platform/text.h"

namespace kpt::platform {

std::vector<Drive> AssignDrives(const std::string& startDirectory, std::span<const std::string> media,
                                const std::optional<std::string>& home) {
  constexpr std::string_view MediaLetters = "defgijklmnopqrstuvwxy";
  std::vector<Drive> drives{{'c', DriveKind::Fixed, startDirectory}, {'z', DriveKind::Other, "/"}};
  if (home) drives.push_back({'h', DriveKind::Other, NormalPath(*home)});
  for (std::size_t i = 0; i < std::min(media.size(), MediaLetters.size()); ++i) {
    drives.push_back({MediaLetters[i], DriveKind::Removable, media[i]});
  }
  std::ranges::sort(drives, {}, &Drive::letter);
  return drives;
}

std::vector<std::string> MountedMedia(const std::string& mountTable) {
  const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent(mountTable.c_str(), "r"), endmntent);
  if (!table) return {};
  std::vector<std::string> media;
  while (const mntent* mount = getmntent(table.get())) {
    const std::string_view place = mount->mnt_dir;
    if (place.starts_with("/media/") || place.starts_with("/run/media/")) media.emplace_back(place);
  }
  return media;
}

std::optional<std::string> ResolvePath(std::string_view path, std::string_view directory,
                                       std::span<const Drive> drives) {
  const bool namesDrive = path.size() >= 2 && IsUpper(ToUpper(path[0])) && path[1] == ':';
  if (!namesDrive) return NormalPath(JoinPath(directory, path));

  const auto drive = std::ranges::find(drives, ToUpper(path[0]), [](const Drive& d) { return ToUpper(d.letter); });
  if (drive == drives.end()) return std::nullopt;
  std::string rest(path.substr(2));
  std::ranges::replace(rest, '\\', '/');
  return NormalPath(JoinPath(drive->root, "./" + rest));
}

CriticalError CriticalErrorOf(std::error_code error) {
  switch (error.value()) {
    case EROFS: return CriticalError::WriteProtected;
    case ENODEV:
    case ENXIO: return CriticalError::UnknownDrive;
    case ENOENT:
    case ENOMEDIUM:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT: return CriticalError::DriveNotReady;
    case EBADMSG:
    case EUCLEAN: return CriticalError::DataError;
    case ESPIPE: return CriticalError::SeekError;
    case EMEDIUMTYPE: return CriticalError::UnknownFormat;
    case ENOSPC:
    case EDQUOT: return CriticalError::WriteFault;
    case EIO:
    case EACCES:
    case EPERM:
    case ENOTDIR: return CriticalError::ReadFault;
    case ESTALE: return CriticalError::InvalidDiskChange;
    default: return CriticalError::GeneralFailure;
  }
}

}  // namespace kpt::platform
