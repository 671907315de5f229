#pragma once
// A short note that pops up by a field of the colour picker to say why what was typed there was
// put right ("User input was wrong, must be between 0 and 255"), and goes again after a few
// seconds. The picker's builder places it by the field before it shows.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class Text;

class FieldNotice : public Behaviour {
 public:
  Ref<Text> text;
  float seconds = 3;  // real time: the note stays as long even in a paused scene

  void Show(const std::string& message);
  bool IsShown() const;
  void Update() override;

 private:
  float left_ = 0;
};

}  // namespace sprint
