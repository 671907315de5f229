#pragma once
// An advisory lock on the data folder, held for the life of a run, so two games never write one
// profile (a race paid in one, a purchase in the other writing its stale balance over it).
// The lock is a file in the folder locked with flock: the system lets go of it when the process
// ends, however it ends (a kill leaves no stale lock), and a child process never inherits it.
// Where the system has no such lock (the browser, where one tab runs one game), it is always
// taken.
#include <memory>
#include <string>

namespace sprint {

class FolderLock {
 public:
  enum class State { Held, HeldElsewhere, Failed };
  // The name of the lock file in the folder.
  static constexpr const char* kFileName = ".spotlight-sprint.lock";

  // Takes the folder's lock without waiting.
  static std::unique_ptr<FolderLock> TryLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  // Why the lock could not be taken (Failed), in a few words.
  const std::string& detail() const { return detail_; }

 private:
  FolderLock() = default;
  int fd_ = -1;
  State state_ = State::Failed;
  std::string detail_;
};

}  // namespace sprint
