/*
 * Owns the window and its GL context, and turns SDL's event queue into InputEvents. Open comes
 * first: it starts video, makes the context current and starts the pads, and CreateRenderDevice
 * then builds on that context. After that a frame is a PumpEvents call, drawing, and Present.
 * PumpEvents handles window, text, key, mouse and finger events itself and offers the remaining
 * ones to SdlPads, with one feed function carrying both to the InputSystem.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include "platform/sdl/GlApi.h"

#include <cstring>

#include "platform/input/InputSystem.h"
#include "platform/sdl/GlRenderDevice.h"
#include "platform/sdl/SdlPads.h"
#include "platform/ui/UiSystem.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web/WebCanvas.h"
#endif

namespace sprint {

namespace {

// Letters, digits and function keys are mapped by offset, so KeyCode must keep each of these runs
// consecutive and in SDL's order: SDLK_c is 2 past SDLK_a and becomes A + 2. The keys are those of
// the keyboard layout, not physical positions. Keys not listed give None, which PumpEvents drops.
KeyCode ToKeyCode(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// The numbering differs from SDL's, which counts left, middle, right from 1: here right is 1 and
// middle is 2. Extra buttons give -1 and are ignored by PumpEvents.
int ToButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// Keeps SDL's types out of the header. The pointers stay null until Open gets that far, so the
// destructor can clean up after an Open that failed halfway. The pads go last, when impl_ itself
// is destroyed after the destructor's body.
struct SdlPlatform::Impl {
  SdlPads pads;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() {
  // The context goes before the window it was created for.
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  // SDL video stays up until the process ends: shutting it down unloads the GL driver, whose own
  // few allocations the leak checker of the debug build would then report as ours.
}

bool SdlPlatform::Open(const Options& options, std::string& error) {
  // A finger is a touch and the mouse is a touch: SDL must not copy one into the other, or a
  // finger would count twice. Auto-capture keeps a release outside the window arriving.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // Keeps a fullscreen window on screen when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2 is OpenGL ES 3.0. The page lays the canvas out; its buffer follows (PumpEvents).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  Uint32 flags = SDL_WINDOW_OPENGL;
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#endif
  // Like the version and profile above, these must be set before the window is created, because
  // SDL chooses the window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth buffer
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // Uses the desktop's own resolution instead of switching the display mode, so the width and
  // height asked for do not set the fullscreen size.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!impl_->window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // Records what was achieved, not what was asked for: true only if vsync was wanted and the
  // driver took the interval. Otherwise the interval is set to 0 explicitly, as a driver's default
  // may be to wait.
  impl_->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!impl_->vsync) SDL_GL_SetSwapInterval(0);
  // A failure here is only logged, so the window opens without controllers too.
  impl_->pads.Start();
  return true;
}

// Call only after Open succeeded, since the device works on the context made current there. A
// device that fails to initialise is destroyed before null is returned.
std::unique_ptr<RenderDevice> SdlPlatform::CreateRenderDevice(std::string& error, int samples) {
  auto device = std::make_unique<GlRenderDevice>(samples);
  if (!device->Initialise(error)) return nullptr;
  return device;
}

// Asked from SDL on each call, so it follows resizing; 0 while there is no window. Pointer
// positions in PumpEvents are in window units, not in these drawable pixels.
int SdlPlatform::width() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int SdlPlatform::height() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

bool SdlPlatform::vsyncActive() const {
  return impl_->vsync;
}

bool SdlPlatform::softwareRenderer() const {
  if (!impl_->context) return false;
#ifdef __EMSCRIPTEN__
  // Held in a local so that the pointer taken from it stays valid through the searches below.
  const std::string unmasked = web::WebGlRenderer();
  const char* renderer = unmasked.c_str();
  if (std::strstr(renderer, "SwiftShader")) return true;
#else
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
#endif
  // glGetString can return null, which counts as not being a software renderer.
  return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

void SdlPlatform::Present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void SdlPlatform::ToggleFullscreen() {
  if (!impl_->window) return;
  // SDL's desktop-fullscreen flag includes the plain fullscreen bit, so testing for non-zero finds
  // either kind.
  bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Drains the whole queue on each call, even after a request to close, so events behind the request
// are still delivered. A null input is allowed: feed then discards what it is given.
bool SdlPlatform::PumpEvents(InputSystem* input) {
  using T = InputEvent::Type;
  bool keepRunning = true;
  auto feed = [&](const InputEvent& e) {
    if (input) input->Feed(e);
  };
  int windowW = 1, windowH = 1;
#ifdef __EMSCRIPTEN__
  // A hidden window (screenshots, scripts) keeps the size it was asked for.
  if (!(SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_HIDDEN))
    web::FitWindowToCanvas(impl_->window);
#endif
  // The size scales finger positions below. It is read afresh on each call and updated by a size
  // change in the queue, so fingers that come after the change use the new size.
  SDL_GetWindowSize(impl_->window, &windowW, &windowH);
  // Typed text goes to the focused input field only, so the IME stays closed otherwise.
  UiSystem* ui = UiSystem::Current();
  bool wantsText = ui && ui->wantsTextInput();
  // Compared with SDL's own state, so text input is started or stopped only when the wish changes.
  // wantsText then holds for the whole call: text is judged by the focus at its start.
  if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wantsText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_TEXTINPUT:
        if (wantsText) UiSystem::FeedText(ev.text.text);
        break;
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowW = ev.window.data1;
            windowH = ev.window.data2;
            feed(InputEvent::Resized(windowW, windowH));
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          // Losing focus and being minimised feed the same event, so a listener must cope with
          // FocusLost arriving twice in a row; the same goes for FocusGained below.
          case SDL_WINDOWEVENT_MINIMIZED:
#ifdef __EMSCRIPTEN__
          case SDL_WINDOWEVENT_HIDDEN:  // the tab was hidden
#endif
            feed(InputEvent::Of(T::FocusLost));
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
#ifdef __EMSCRIPTEN__
          case SDL_WINDOWEVENT_SHOWN:
#endif
            feed(InputEvent::Of(T::FocusGained));
            break;
          case SDL_WINDOWEVENT_CLOSE:
            keepRunning = false;
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key sends repeated downs. Dropping them leaves one KeyDown per press and keeps a
        // held F11 from flipping fullscreen back and forth.
        if (ev.key.repeat) break;
        SDL_Keycode k = ev.key.keysym.sym;
        bool down = ev.type == SDL_KEYDOWN;
        // Checked before the key is translated, so the press that toggles fullscreen does not also
        // reach the game as Return.
        if (down && (k == SDLK_F11 || (k == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))) {
          ToggleFullscreen();
          break;
        }
        // With an input system Escape is an ordinary key, and the game decides what it does.
        if (down && k == SDLK_ESCAPE && !input) {
          keepRunning = false;
          break;
        }
        KeyCode key = ToKeyCode(k);
        if (key != KeyCode::None) feed(InputEvent::Key(down ? T::KeyDown : T::KeyUp, key));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, already counted
        int button = ToButton(ev.button.button);
        if (button < 0) break;
        feed(InputEvent::Mouse(ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp,
                               static_cast<float>(ev.button.x), static_cast<float>(ev.button.y),
                               button));
        break;
      }
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        feed(InputEvent::Mouse(T::MouseMove, static_cast<float>(ev.motion.x),
                               static_cast<float>(ev.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        T type = ev.type == SDL_FINGERDOWN ? T::TouchDown
                 : ev.type == SDL_FINGERUP ? T::TouchUp
                                           : T::TouchMove;
        // SDL gives finger positions as fractions of the window, while the mouse comes in window
        // units. Multiplying brings both to the same scale: 0.5 across a window 540 wide is 270.
        // The finger's id goes along so that several touches can be told apart.
        feed(InputEvent::Touch(type, static_cast<int64_t>(ev.tfinger.fingerId),
                               ev.tfinger.x * static_cast<float>(windowW),
                               ev.tfinger.y * static_cast<float>(windowH)));
        break;
      }
      default:
        // The result is not needed: an event that is not a controller's either is simply dropped.
        impl_->pads.Handle(ev, feed);
        break;
    }
  }
  return keepRunning;
}

}  // namespace sprint
