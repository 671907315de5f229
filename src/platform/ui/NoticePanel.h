#pragma once
// A small labelled card over the game with one button that closes it: what the local publisher
// SDK shows for its consent banner and consent settings. Kept across scene loads until closed;
// showing a notice with the same title again replaces the old one.
#include <string>

#include "platform/scene/Component.h"

namespace sprint {

class NoticePanel : public Behaviour {
 public:
  static constexpr int kSortingOrder = 9000;

  // Returns the panel component (on its own canvas object).
  static NoticePanel* Show(const std::string& title, const std::string& body,
                           const std::string& buttonLabel);
  // The open notice with this title, or nullptr.
  static NoticePanel* Find(const std::string& title);

  const std::string& title() const { return title_; }
  void Close();

 private:
  void Build(const std::string& body, const std::string& buttonLabel);
  std::string title_;
};

}  // namespace sprint
