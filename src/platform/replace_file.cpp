/*
 * Replaces a file by writing a copy in the same directory and renaming it over the target.
 * ReplaceFile takes the steps in order through Replacement::Take and stops at the first error.
 * Replacement holds what the steps share: the target behind any links, its old facts, and the open
 * copy with its path. Its destructor removes a copy that was not renamed, so the target is
 * untouched unless the rename succeeds.
 */
#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <tuple>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace kpt::platform {
namespace {

std::error_code ErrorOf(int result) { return result == 0 ? std::error_code() : LastError(); }

// Also follows a link to a file that does not exist yet. A loop ends on a link, which stat then refuses.
std::string FollowLinks(std::string path) {
  // The limit ends a circle of links, which would otherwise be followed forever.
  constexpr int MostLinks = 40;
  for (int links = 0; links < MostLinks; ++links) {
    std::error_code noLink;
    const std::string next = std::filesystem::read_symlink(path, noLink);
    if (noLink) break;
    // A relative link counts from the directory it lies in: "/a/b" leading to "c/d" gives
    // "/a/c/d".
    path = JoinPath(DirectoryOf(path), next);
  }
  return path;
}

// The copy that is to take a file's place. It is removed unless it has done so.
class Replacement {
 public:
  // The bytes are only viewed, so they must outlive this object. Following links here makes the
  // rename replace the file itself and leave the link in place.
  Replacement(const std::string& path, std::string_view bytes) : target_(FollowLinks(path)), bytes_(bytes) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() {
    // The path is empty before Create has succeeded and again after Rename, so only an unfinished
    // copy is removed.
    if (!copyPath_.empty()) RemoveFile(copyPath_);
  }

  std::error_code Take(ReplaceStep step) {
    switch (step) {
      case ReplaceStep::Create: return Create();
      case ReplaceStep::Write: return copy_.WriteAll(bytes_);
      case ReplaceStep::KeepMode: return KeepMode();
      // The contents must reach the disk before the rename, or a crash could leave the new name on
      // an incomplete file.
      case ReplaceStep::Sync: return ErrorOf(fsync(copy_.Number()));
      case ReplaceStep::Close: return copy_.Close();
      case ReplaceStep::Rename: return Rename();
    }
    return {};
  }

 private:
  // Staying in the target's directory keeps the copy on the same file system, without which rename
  // fails.
  std::string Beside(std::string_view name) const { return JoinPath(DirectoryOf(target_), name); }

  std::error_code InspectTarget() {
    struct stat facts {};
    // A missing target is no error; old_ then stays empty, and KeepMode has nothing to do.
    if (stat(target_.c_str(), &facts) != 0) return errno == ENOENT ? std::error_code() : LastError();
    old_ = facts;
    // The mode is looked at as well, because the superuser may write to anything.
    const bool writable = S_ISREG(facts.st_mode) && (facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
    // A rename asks only for rights to the directory, so without this check a read-only file would
    // be replaced.
    return writable ? ErrorOf(access(target_.c_str(), W_OK)) : std::make_error_code(std::errc::permission_denied);
  }

  std::error_code Create() {
    if (const std::error_code error = InspectTarget()) return error;
    for (int attempt = 0;; ++attempt) {
      const std::string path = Beside(Format(".kpt-%d-%d", getpid(), attempt));
      // O_EXCL never opens a file that is already there. A copy of an existing file is the owner's
      // alone until KeepMode, so its contents are not exposed early; a new file gets the usual
      // mode less the umask.
      copy_ = Descriptor::Open(path, O_WRONLY | O_CREAT | O_EXCL, old_ ? S_IRUSR | S_IWUSR : DEFFILEMODE);
      if (copy_) {
        copyPath_ = path;
        return {};
      }
      // A name in use, perhaps left by an earlier process with the same id, leads to the next
      // number.
      if (errno != EEXIST) return LastError();
    }
  }

  // Only the superuser can keep another's ownership, and memory sticks often know neither owners nor modes.
  std::error_code KeepMode() const {
    if (!old_) return {};
    // Ownership comes before the mode, so that group rights are not opened while the copy may
    // still have another group.
    if (fchown(copy_.Number(), old_->st_uid, old_->st_gid) != 0) {
      // An ordinary user may still pass the file to a group of their own. If that fails too, the
      // replacement goes on.
      std::ignore = fchown(copy_.Number(), geteuid(), old_->st_gid);
    }
    const std::error_code error = ErrorOf(fchmod(copy_.Number(), old_->st_mode & ACCESSPERMS));
    const bool knowsNoModes = error == std::errc::operation_not_permitted || error == std::errc::not_supported ||
                              error == std::errc::function_not_supported;
    return knowsNoModes ? std::error_code() : error;
  }

  std::error_code Rename() {
    if (rename(copyPath_.c_str(), target_.c_str()) != 0) return LastError();
    // From here on the copy is the target, and the destructor must not touch it.
    copyPath_.clear();
    // This makes the new directory entry last through a crash. Its result is ignored because the
    // file has already been replaced.
    fsync(Descriptor::Open(Beside("."), O_RDONLY | O_DIRECTORY).Number());
    return {};
  }

  std::string target_;
  std::string_view bytes_;
  std::optional<struct stat> old_;
  std::string copyPath_;
  Descriptor copy_;
};

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceFault& fault) {
  using enum ReplaceStep;
  Replacement replacement(path, bytes);
  for (const ReplaceStep step : {Create, Write, KeepMode, Sync, Close, Rename}) {
    // An injected fault takes the place of the step, which is then not carried out.
    std::error_code error = fault ? fault(step) : std::error_code();
    if (!error) error = replacement.Take(step);
    if (error) return {.error = error, .failedStep = step};
  }
  return {};
}

}  // namespace kpt::platform
