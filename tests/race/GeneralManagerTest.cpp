/*
 * Checks the manager that outlives scene changes: when the prize wheel may be spun, how often the
 * publisher is asked about consent, and how the answer reaches the event bus. The last suite
 * checks that a cover object stays active for one cohort only. The fixture pins the clock to a
 * fixed noon and collects the announced answers. The consent tests set the publisher's answer
 * before the manager is created, then step the engine so the question and its answer can run
 * through.
 */
#include "TestNames.h"
#include "race/GeneralManager.h"

#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "progress/SavedKeys.h"
#include "race/ConditionalHidingCohort.h"

namespace sprint::test {
namespace {

class GeneralManagerTest : public RaceTest {
 protected:
  explicit GeneralManagerTest(std::string cohort = {}) : RaceTest(std::move(cohort)) {
    engine.SetClock(std::make_unique<FakeClock>(now));
    bus->AddListener(this, &GeneralManagerTest::OnGdpr);
  }
  void OnGdpr(const GDPRApplicableEvent& e) { answers.push_back(e.isApplicable); }

  // Initialized after the RaceTest base but before the constructor body, so the clock there gets a
  // set time.
  DateTime now = DateTime::FromYmdHms(2026, 12, 24, 12, 0, 0);
  std::vector<bool> answers;
};

struct WheelCase {
  const char* name;
  std::optional<double> hoursAgo;  // none: no spin saved
  const char* savedText;           // instead of a time stamp, when set
  bool ready;
  int spinsOwed = 0;  // video spins left unfinished
};

class WheelReadinessTest : public GeneralManagerTest,
                           public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelReadinessTest, ReadyFourHoursAfterTheLastSpin) {
  WheelCase c = GetParam();
  // An hoursAgo of 0 still counts as a saved spin, because the optional is tested for presence and
  // not for its value.
  if (c.hoursAgo) SavedKeys::LastSpinTime.Set(now + TimeSpan::FromHours(-*c.hoursAgo));
  // Written as raw text under the key, past the typed accessor, so that a value which is no time
  // stamp reaches the check.
  if (c.savedText) PlayerPrefs::SetString("LastSpinTime", c.savedText);
  if (c.spinsOwed) SavedKeys::WheelSpinsOwed.Set(c.spinsOwed);
  EXPECT_EQ(GeneralManager::CheckIfWheelIsReady(), c.ready) << c.name;
}

// The limit is inclusive: 3 + 59/60 hours (239 minutes) is too early, 240 minutes is enough. An
// owed video spin overrides the wait, and unreadable or out-of-range text leaves the wheel ready
// instead of locking it.
INSTANTIATE_TEST_SUITE_P(
    Spins, WheelReadinessTest,
    ::testing::Values(WheelCase{"never spun", std::nullopt, nullptr, true},
                      WheelCase{"3h59 ago", 3 + 59 / 60.0, nullptr, false},
                      WheelCase{"4h ago exactly", 4, nullptr, true},
                      WheelCase{"just now", 0, nullptr, false},
                      WheelCase{"just now, a video spin owed", 0, nullptr, true, 1},
                      WheelCase{"garbage", std::nullopt, "yesterday-ish", true},
                      WheelCase{"empty", std::nullopt, "", true},
                      WheelCase{"past the calendar", std::nullopt, "9223372036854775807", true}),
    test::ByCaseName);

TEST_F(GeneralManagerTest, AsksForConsentOnceAndACopyFromALaterSceneGoes) {
  publisher->consentApplies = true;
  engine.scenes().AddToBuild("WithManager", [] {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  });
  engine.scenes().LoadNow(0);
  engine.Step();
  engine.Step();
  GeneralManager* first = GeneralManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->HasGDPRBeenVerified());
  EXPECT_TRUE(first->GetGDPRApplicability());
  EXPECT_EQ(publisher->Count("ShowConsentBanner"), 1u);
  // Loading the same scene again builds a second manager. The first must remain the instance, and
  // the consent question must still have been asked just once.
  SceneManager::LoadScene(0);
  engine.Step();
  engine.Step();
  EXPECT_EQ(GeneralManager::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<GeneralManager>().size(), 1u);
  EXPECT_EQ(publisher->Count("IsConsentApplicable"), 1u);
}

TEST_F(GeneralManagerTest, AnswerWithoutABusStillSetsTheFlags) {
  publisher->consentApplies = false;
  engine.Step();
  // The bus is removed, and a frame run, before the manager exists, so its answer finds nobody to
  // announce to. The flags must be set regardless, without a log line about the bus.
  Destroy(&bus->gameObject());
  engine.Step();
  GeneralManager* manager = GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  engine.Step();
  EXPECT_TRUE(manager->HasGDPRBeenVerified());
  EXPECT_FALSE(manager->GetGDPRApplicability());
  EXPECT_EQ(publisher->Count("ShowConsentBanner"), 0u);
  EXPECT_FALSE(engine.log().Contains("event bus"));
}

TEST_F(GeneralManagerTest, AnswerIsAnnouncedOnTheBus) {
  publisher->consentApplies = true;
  GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  engine.Step();
  engine.Step();
  // Comparing the whole vector also catches an answer announced twice.
  EXPECT_EQ(answers, std::vector<bool>{true});
}

struct HidingCase {
  const char* cohort;
  bool shown;
};

class HidingCohortTest : public RaceTest, public ::testing::WithParamInterface<HidingCase> {
 protected:
  // GetParam is static, so it can be read while the bases are still being constructed.
  HidingCohortTest() : RaceTest(GetParam().cohort) {}
};

TEST_P(HidingCohortTest, ShownOnlyToTheHidingGroup) {
  GameObject* cover = GameObject::Create("Cover");
  cover->AddComponent<ConditionalHidingCohort>();
  engine.Step();
  EXPECT_EQ(cover->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cohorts, HidingCohortTest,
                         ::testing::Values(HidingCase{"hiding", true}, HidingCase{"", false},
                                           HidingCase{"monet_level", false}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName("cohort", c.cohort);
                         });

}  // namespace
}  // namespace sprint::test
