#pragma once
// What only the browser build needs of the page around the game: the page's address, its
// persistent storage, its frame callback and navigation. The page's own JavaScript (shell.html,
// page.js) mounts the storage, sizes the canvas, shows the loading screen and unlocks audio.
#include <functional>
#include <string>

namespace sprint::web {

// The folder the browser keeps between visits (IndexedDB behind it); mounted and read back
// before main() runs.
inline constexpr const char* kSaveFolder = "/saves";

// The query string of the page's address without its '?' ("" when there is none).
std::string QueryString();
// Writes the persistent folder to the browser's storage at the end of this frame (after every
// save: a closed tab keeps what was saved).
void RequestSaveFlush();
// Whether the persistent folder could be mounted and read (private windows may refuse it).
bool SaveFolderReady();
// The first frame is on screen: the loading screen goes.
void ReportFirstFrame();
// The run ended (a script, a screenshot, a headless race) with this exit code.
void ReportExit(int code);
// Opens the page anew with this query string, the current one kept in the history.
void OpenWithQuery(const std::string& query);
// Runs frame() from the page's frame callback until it returns false; never returns. Whatever
// frame() uses must live on the heap: the caller's stack is gone once this is called.
[[noreturn]] void RunFrames(std::function<bool()> frame);

}  // namespace sprint::web
