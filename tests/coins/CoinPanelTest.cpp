/*
 * Checks how a CoinPanel counts its text from the old total to the new one. The fixture connects a
 * panel to a label and listens on the event bus for the coin event; tests call InitCoinPanel, then
 * AddMoney, and step the engine while they read the numbers off the label. Setting
 * currentlyDisplayed beforehand skips the slide-in and its wait.
 */
#include "TestNames.h"
#include "coins/CoinPanel.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "events/GameEvents.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace sprint::test {
namespace {

class CoinPanelTest : public ::testing::Test {
 protected:
  CoinPanelTest() : engine(QuietConfig()) {
    bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
    bus->AddListener(this, &CoinPanelTest::OnCoinWon);
    GameObject* canvas = ui::MakeCanvas("Canvas");
    text = ui::Label(canvas, "", 60);
    panel = text->gameObject().AddComponent<CoinPanel>();
    panel->goldText = text;
    engine.Step();
  }
  void OnCoinWon(const UICoinWonEvent&) { ++coinWonEvents; }

  // The numbers shown, one per frame, until the text has stood still for a while.
  std::vector<int> ShownFrames() {
    // Holds each new number once, not one entry per frame. Five unchanged frames in a row end the
    // loop, so a panel still in its half-second wait would look finished; callers mark it as
    // displayed first. The label must already hold a number, because std::stoi throws on empty
    // text.
    std::vector<int> shown;
    int still = 0;
    while (still < 5 && shown.size() < 400) {
      engine.Step();
      int now = std::stoi(text->text());
      if (!shown.empty() && shown.back() == now) {
        ++still;
      } else {
        still = 0;
        shown.push_back(now);
      }
    }
    return shown;
  }

  Engine engine;
  EventManager* bus = nullptr;
  Text* text = nullptr;
  CoinPanel* panel = nullptr;
  int coinWonEvents = 0;
};

// The step is the amount divided by 50, cut to a whole number but at least one coin: 300 gives 6,
// -600 gives -12, -20 gives -1, and 130 gives 2 and so needs 65 frames. The frames field counts
// the numbers shown, including the one AddMoney shows at once.
struct CountCase {
  int start, amount;
  int first, second, last;
  size_t frames;
};

class CoinPanelCountTest : public CoinPanelTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinPanelCountTest, CountsToTheNewTotalInFiftyFramesOrOneFramePerCoin) {
  CountCase c = GetParam();
  panel->currentlyDisplayed = true;  // already slid in
  panel->InitCoinPanel(c.start);
  panel->AddMoney(c.amount);
  // The first step shows at once; the rest follow one by one.
  std::vector<int> shown = {std::stoi(text->text())};
  // Drops a number equal to the one before it, so the value read right after AddMoney is not
  // counted twice.
  for (int n : ShownFrames())
    if (n != shown.back()) shown.push_back(n);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], c.first);
  EXPECT_EQ(shown[1], c.second);
  EXPECT_EQ(shown.back(), c.last);
  EXPECT_EQ(shown.size(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinPanelCountTest,
                         ::testing::Values(CountCase{120, 300, 126, 132, 420, 50},
                                           CountCase{0, 99, 1, 2, 99, 99},
                                           CountCase{1000, -600, 988, 976, 400, 50},
                                           CountCase{100, -20, 99, 98, 80, 20},
                                           CountCase{0, 130, 2, 4, 130, 65}),
                         [](const auto& row) {
                           // Names come from start and amount alone, so two rows may not share
                           // both: GoogleTest requires unique names.
                           const auto& c = row.param;
                           return test::CaseName(c.start, "plus", c.amount);
                         });

TEST_F(CoinPanelTest, FirstAdditionSlidesInAndWaitsHalfASecond) {
  GameObject& go = panel->gameObject();
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddState("Out", std::make_shared<AnimationClip>("Out", 1));
  ctl->AddState("ComeIn", std::make_shared<AnimationClip>("In", 1));
  panel->animator = go.AddComponent<Animator>(ctl);
  panel->InitCoinPanel(120);
  EXPECT_EQ(text->text(), "120");
  panel->AddMoney(300);
  EXPECT_EQ(panel->animator->GetCurrentStateName(0), "ComeIn");
  const double added = Time::timeAsDouble();
  while (text->text() == "120") engine.Step();
  // The tolerance is a little more than one frame of 1/60 s.
  EXPECT_NEAR(Time::timeAsDouble() - added, 0.5, 0.02);
  EXPECT_GE(std::stoi(text->text()), 126);
  EXPECT_LE(std::stoi(text->text()), 132);
}

TEST_F(CoinPanelTest, ASecondAdditionJumpsToTheFirstGoalAndCountsOn) {
  panel->currentlyDisplayed = true;
  panel->InitCoinPanel(120);
  panel->AddMoney(300);
  for (int i = 0; i < 10; ++i) engine.Step();
  panel->AddMoney(50);
  std::vector<int> shown = {std::stoi(text->text())};
  for (int n : ShownFrames()) shown.push_back(n);
  // Ten frames in, the text is still near 186. The second call moves it to 420, the first goal,
  // and adds its own first step of 50 / 50 = 1; from there 421 to 470 makes 50 numbers.
  EXPECT_EQ(shown.front(), 421);
  EXPECT_EQ(shown.back(), 470);
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_EQ(panel->realCurrentMoney, 470);
}

TEST_F(CoinPanelTest, NothingAddedStillAnnouncesIt) {
  panel->currentlyDisplayed = true;
  panel->InitCoinPanel(75);
  panel->AddMoney(0);
  // Two steps give a queued event time to arrive. The count of exactly 1 also shows that
  // InitCoinPanel announced nothing.
  engine.Step();
  engine.Step();
  EXPECT_EQ(text->text(), "75");
  EXPECT_EQ(coinWonEvents, 1);
}

}  // namespace
}  // namespace sprint::test
