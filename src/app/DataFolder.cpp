/*
 * Creates the folder if it is missing, then makes and removes a small file in it, and words the
 * first failure for an error message.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace sprint {

std::string DataFolderProblem(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    if (fs::exists(folder)) return "it is not a folder";
    return "it cannot be created (" + (ec ? ec.message() : std::string("unknown reason")) + ")";
  }
  // Only a real attempt tells (read-only mounts, permissions, quotas).
  const std::string probe =
      (fs::path(folder) / (".write-check-" + std::to_string(::getpid()))).string();
  // O_EXCL makes the open fail if the name already exists, so a file that was there before is
  // never unlinked below.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return std::string("files cannot be created in it (") + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace sprint
