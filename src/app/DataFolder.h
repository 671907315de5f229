#pragma once
// The folder of the saved profile, checked before the game starts: it must be a folder (created
// when missing) in which the game can create files.
#include <memory>
#include <optional>
#include <string>

#include "platform/save/FolderLock.h"

namespace sprint {

// Empty when the folder can be used; otherwise why not, in a few words.
std::string DataFolderProblem(const std::string& folder);

// The data folder a run plays on, checked and locked. A folder named with --data-dir that cannot
// be used, or that another game holds, stops the run (exit 2, one line); the default folder then
// lets the run go on without keeping progress (the store says so once).
struct ProfileFolder {
  std::optional<int> exitCode;
  std::unique_ptr<FolderLock> lock;
  std::string progressNotKept;  // why nothing is written this run; empty: progress is kept
};
ProfileFolder TakeProfileFolder(const std::string& namedFolder);

}  // namespace sprint
