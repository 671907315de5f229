#pragma once
// The folder of the saved profile, checked before the game starts: it must be a folder (created
// when missing) in which the game can create files.
#include <string>

namespace sprint {

// Empty when the folder can be used; otherwise why not, in a few words.
std::string DataFolderProblem(const std::string& folder);

}  // namespace sprint
