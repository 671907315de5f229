#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Application.h"

namespace fs = std::filesystem;

namespace sprint {

// Every look at the folder goes through error codes: a loop of links, a name too long or a
// parent the user cannot search is a reason to give, never an exception.
std::string DataFolderProblem(const std::string& folder) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(folder, ec);
  if (!ec && fs::is_symlink(link)) {
    std::error_code targetError;
    if (fs::status(folder, targetError).type() == fs::file_type::not_found) {
      const fs::path target = fs::read_symlink(folder, targetError);
      return "it is a symbolic link to \"" + target.string() + "\", which does not exist";
    }
  }
  std::error_code created;
  fs::create_directories(folder, created);
  const fs::file_status status = fs::status(folder, ec);
  if (ec && status.type() != fs::file_type::not_found)
    return "it cannot be reached (" + ec.message() + ")";
  if (!fs::is_directory(status)) {
    if (fs::exists(status)) return "it is not a folder";
    return "it cannot be created (" +
           (created ? created.message() : std::string("unknown reason")) + ")";
  }
  // Only a real attempt tells (read-only mounts, permissions, quotas).
  const std::string probe =
      (fs::path(folder) / (".write-check-" + std::to_string(::getpid()))).string();
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return std::string("files cannot be created in it (") + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

ProfileFolder TakeProfileFolder(const std::string& namedFolder) {
  ProfileFolder result;
  const bool named = !namedFolder.empty();
  const std::string folder = named ? namedFolder : Application::DefaultDataPath();
  if (std::string problem = DataFolderProblem(folder); !problem.empty()) {
    // A named folder was checked before (it stops the run); the default one lets it play on.
    result.progressNotKept = "the data folder " + folder + " cannot be used: " + problem;
    return result;
  }
  result.lock = FolderLock::TryLock(folder);
  switch (result.lock->state()) {
    case FolderLock::State::Held:
      break;
    case FolderLock::State::HeldElsewhere:
      if (named) {
        std::fprintf(stderr,
                     "spotlight-sprint: --data-dir \"%s\" is in use by another game of Spotlight "
                     "Sprint; close it first\n",
                     folder.c_str());
        result.exitCode = 2;
      } else {
        result.progressNotKept =
            "another game of Spotlight Sprint is running on the data folder " + folder;
      }
      break;
    case FolderLock::State::Failed:
      // No lock to be had (a file system without locks): the run saves as ever.
      std::fprintf(stderr, "spotlight-sprint: the data folder %s is not locked: %s\n",
                   folder.c_str(), result.lock->detail().c_str());
      break;
  }
  return result;
}

}  // namespace sprint
