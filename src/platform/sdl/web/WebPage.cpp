#include "platform/sdl/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

extern "C" void spotlight_page_audio_helpers();  // library.js

namespace sprint::web {

namespace {

// clang-format off
EM_JS(char*, PageQuery, (), {
  const text = window.location.search.substring(1);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(void, PageFlushSaves, (), {
  if (Module.spotlightFlushSaves) Module.spotlightFlushSaves();
});

EM_JS(int, PageSavesReady, (), {
  return Module.spotlightSavesReady ? 1 : 0;
});

EM_JS(void, PageFirstFrame, (), {
  if (Module.spotlightFirstFrame) Module.spotlightFirstFrame();
});

EM_JS(void, PageExit, (int code), {
  if (Module.spotlightExit) Module.spotlightExit(code);
});

EM_JS(void, PageOpen, (const char* query), {
  window.location.assign(window.location.pathname + "?" + UTF8ToString(query));
});
// clang-format on

void Frame(void* arg) {
  auto& frame = *static_cast<std::function<bool()>*>(arg);
  if (!frame()) emscripten_cancel_main_loop();
}

}  // namespace

std::string QueryString() {
  spotlight_page_audio_helpers();  // keeps what SDL's audio needs in the page's JavaScript
  char* text = PageQuery();
  std::string query(text ? text : "");
  std::free(text);
  return query;
}

void RequestSaveFlush() {
  PageFlushSaves();
}

bool SaveFolderReady() {
  return PageSavesReady() != 0;
}

void ReportFirstFrame() {
  PageFirstFrame();
}

void ReportExit(int code) {
  PageExit(code);
}

void OpenWithQuery(const std::string& query) {
  PageOpen(query.c_str());
}

void RunFrames(std::function<bool()> frame) {
  // Lives as long as the page.
  auto* held = new std::function<bool()>(std::move(frame));
  // 0 frames a second: the browser's own display rate (requestAnimationFrame).
  emscripten_set_main_loop_arg(Frame, held, 0, 1);
  std::abort();  // not reached: the call above leaves through the page's event loop
}

}  // namespace sprint::web
