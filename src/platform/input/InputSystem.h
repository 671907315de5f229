#pragma once
// Keyboard, mouse and touch state of the frame. Events are fed in at any time (by the window
// pump, a test or a bot) and applied at the start of the next frame, so a frame sees one
// consistent state: "pressed" is previous 0 and current 1.
//
// Every way of holding the screen is one pointer stream of touches: the left mouse button is a
// finger at the mouse, real fingers are fingers, and Space is a finger held at the screen
// centre that the Left/Right arrows slide sideways. A game controller is one more way (see
// PadMapper): its run button another finger held at the centre, its stick sliding it, and in
// menus its D-pad and buttons are the arrow keys, Return and Escape. Game code reads one input
// path.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/PadMapper.h"
#include "platform/math/Vector3.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // pixels, origin bottom-left
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  bool fromKeyboard = false;  // the virtual finger of the Space key or a game controller
};

// The kind of device the player touched last, for prompts that name the button to press.
enum class InputDevice { Pointer, Keyboard, Pad };

class InputSystem : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // How fast the arrow keys slide the Space finger, in screen widths per second.
  static constexpr float kArrowSpeed = 0.75f;

  void Feed(const InputEvent& event) { queue_.push_back(event); }
  void SetScreenSize(int width, int height);

  void OnFrameStart() override;

  bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)] && !previousKeys_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return !keys_[Index(key)] && previousKeys_[Index(key)]; }
  // Takes this frame's press of a key: GetKeyDown no longer reports it (the UI has used it).
  void UseKeyDown(KeyCode key) { previousKeys_[Index(key)] = keys_[Index(key)]; }
  // Button 0 is the primary pointer (mouse, finger or Space); 1 and 2 the right and middle buttons.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const;
  const std::vector<Touch>& touches() const { return touches_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The game says while a race runs (from the next frame): the pad then runs and steers.
  void SetPadRacing(bool racing) { padRacingWanted_ = racing; }
  bool padRacing() const { return pad_.racing(); }
  bool GetPadButton(PadButton button) const { return padButtons_[static_cast<size_t>(button)]; }
  int padsConnected() const { return padsConnected_; }
  InputDevice lastDevice() const { return lastDevice_; }

 private:
  enum class Source { Mouse, Finger, Keyboard, Pad };
  struct Pointer {
    Source source;
    int64_t sourceId;  // the finger id for fingers
    bool beganThisFrame;
  };
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  // Applies one event; false when it must wait for the next frame (a release of something
  // pressed in this same frame, so that the press is seen for one frame).
  bool Apply(const InputEvent& event);
  void Begin(Source source, int64_t id, Vector2 position);
  void MoveTo(Source source, int64_t id, Vector2 position);
  bool End(Source source, int64_t id, Vector2 position, bool force = false);
  int FindPointer(Source source, int64_t id) const;
  void ReleaseEverything();
  void SlideHeldFingers();
  // The pad's changes applied; false (nothing applied) when they would let go this frame of
  // what was pressed in it.
  bool ApplyPad(const PadMapper::Changes& changes, bool mayWait);
  bool ApplyPadEvent(const InputEvent& event);
  void SlideFinger(Source source, float direction);
  Vector2 FromWindow(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

  std::deque<InputEvent> queue_;
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keys_{}, previousKeys_{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> pressedThisFrame_{};
  std::array<bool, 3> buttons_{}, previousButtons_{}, buttonPressedThisFrame_{};
  bool primaryHeld_ = false, previousPrimaryHeld_ = false;
  std::vector<Touch> touches_;
  std::vector<Pointer> pointers_;  // parallel to touches_
  Vector2 hoverPosition_;
  Vector2 lastPrimaryPosition_;
  int width_ = kDefaultWidth, height_ = kDefaultHeight;
  PadMapper pad_;
  bool padRacingWanted_ = false;
  std::array<bool, static_cast<size_t>(PadButton::Count)> padButtons_{};
  int padsConnected_ = 0;
  InputDevice lastDevice_ = InputDevice::Pointer;
};

}  // namespace sprint
