/*
 * Opens a lock file and takes an exclusive flock on it; the open descriptor in the object holds
 * the lock.
 */
#include "platform/save/FolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#if !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#endif

namespace sprint {

std::unique_ptr<FolderLock> FolderLock::TryLock(const std::string& folder) {
  std::unique_ptr<FolderLock> lock(new FolderLock());
#if defined(__EMSCRIPTEN__)
  (void)folder;
  lock->state_ = State::Held;
#else
  const std::string file = folder + "/" + kFileName;
  // O_NOFOLLOW makes a symbolic link under this name fail the open, which leaves the state Failed.
  lock->fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock->fd_ < 0) {
    lock->detail_ = std::string("the lock file cannot be opened (") + std::strerror(errno) + ")";
    return lock;
  }
  if (::flock(lock->fd_, LOCK_EX | LOCK_NB) == 0) {
    lock->state_ = State::Held;
  } else if (errno == EWOULDBLOCK) {
    // Also the answer to a second TryLock within this process, as each open has its own lock.
    lock->state_ = State::HeldElsewhere;
  } else {
    lock->detail_ = std::string("the folder cannot be locked (") + std::strerror(errno) + ")";
  }
#endif
  return lock;
}

FolderLock::~FolderLock() {
  // Closing releases the lock; the file itself stays.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace sprint
