#include "app/QuitSignals.h"

#include <csignal>

#include "platform/Application.h"

namespace sprint {

namespace {

volatile std::sig_atomic_t gQuitSignal = 0;

void OnQuitSignal(int signal) {
  gQuitSignal = signal;
}

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second signal takes the default action: the end
  // Installed before SDL starts, which then leaves them in place.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int QuitSignalReceived() {
  return gQuitSignal;
}

void QuitSignalWatch::OnFrameEnd() {
  if (gQuitSignal) Application::Quit();
}

}  // namespace sprint
