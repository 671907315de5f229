#pragma once
// A menu at level 3 with a fake clock, the recording publisher and haptics, four skins (two
// owned) and the daily and wheel panels' objects: what the daily gift and the wheel touch. The
// profile and stamps are written before Build() wakes the menu.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "language/LanguageScript.h"
#include "menus/MainMenuManager.h"
#include "notices/TimedNotice.h"
#include "platform/events/EventManager.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/services/HapticsService.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::test {

class RewardPanelTest : public ::testing::Test {
 protected:
  static constexpr int kSkins = 4;

  RewardPanelTest() : engine(QuietConfig()) {
    auto fake = std::make_unique<FakeClock>(DateTime::FromYmdHms(2026, 3, 10, 12));
    clock = fake.get();
    engine.SetClock(std::move(fake));
    sdk = &Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
    haptics = &Services::Current().SetHaptics(std::make_unique<RecordingHaptics>());
    SavedKeys::Name.Set("Ann");
    SavedKeys::Level.Set(3);
    SavedKeys::Coins.Set(0);
    SavedKeys::SkinUpdate.Set(1);
    SavedKeys::Skin(0).Set(1);
    SavedKeys::Skin(1).Set(1);
  }

  // Makes the menu; `addPanel` adds the panel under test to the object it is given (the daily
  // or wheel panel object, which the menu shows from level 3 on).
  template <class AddPanel>
  void BuildMenu(bool daily, AddPanel addPanel) {
    GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* managerObject = GameObject::Create("Menu");
    managerObject->SetActive(false);
    menu = managerObject->AddComponent<MainMenuManager>();
    for (int i = 0; i < kSkins; ++i) {
      GameObject* model = GameObject::Create("Model" + std::to_string(i));
      model->AddComponent<MainMenuCharacter>()->id = i;
      menu->characters.emplace_back(model);
    }
    canvas = ui::MakeCanvas("Canvas");
    auto object = [&](const char* name) { return GameObject::Create(name, &canvas->transform()); };
    menu->dailyPanel = object("DailyPanel");
    menu->wheelPanel = object("WheelPanel");
    menu->dailyButton = object("DailyButton");
    menu->wheelButton = object("WheelButton");
    menu->notificationDaily = object("DailyBadge");
    menu->notificationWheel = object("WheelBadge");
    GameObject* notice = object("VideoClosedNotice");
    menu->videoClosedNotice = notice->AddComponent<TimedNotice>();
    notice->SetActive(false);
    addPanel(daily ? menu->dailyPanel.get() : menu->wheelPanel.get());
    managerObject->SetActive(true);
    engine.Step();
  }

  // Steps whole seconds of frames (countdowns look once a second).
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step();
  }
  void Advance(TimeSpan span) { clock->Advance(span); }
  int OwnedSkins() const {
    int owned = 0;
    for (int i = 0; i < kSkins; ++i) owned += SavedKeys::Skin(i).Has() ? 1 : 0;
    return owned;
  }
  bool Flushed() { return !engine.prefs().hasPendingWrites(); }
  bool NoticeShown() const { return menu->videoClosedNotice->IsShown(); }

  Engine engine;
  FakeClock* clock = nullptr;
  RecordingPublisherSdk* sdk = nullptr;
  RecordingHaptics* haptics = nullptr;
  MainMenuManager* menu = nullptr;
  GameObject* canvas = nullptr;
};

}  // namespace sprint::test
