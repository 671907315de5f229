/*
 * Checks the event bus: who hears a record, in what order and in which frame. Listeners are
 * registered by owner and handler for one record type; records are queued and delivered during
 * engine.Step, or delivered at once by TriggerEvent. Most tests use Ear components that write what
 * they hear into one shared list, so the order across listeners can be compared as a whole. An Ear
 * can also change the bus while it is being called, which covers registering, removing, queuing
 * and triggering in the middle of a delivery. The rest deals with per-frame budgets, quitting,
 * destroyed owners and finding the active bus.
 */
#include "platform/events/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestEngine.h"
#include "events/GameEvents.h"

namespace sprint {
namespace {

// A listener that writes "<label>:<record>" for every record it hears and can run an extra
// action while it hears one (to register, remove or queue during a delivery).
class Ear : public Behaviour {
 public:
  Ear(std::string label, std::vector<std::string>& heard)
      : label_(std::move(label)), heard_(heard) {}
  void OnTurning(const CounterIsTurningEvent& e) {
    // The record is written down before the extra action runs, so whatever that action causes
    // appears after it in the list.
    heard_.push_back(label_ + ":turning " + (e.isTurningTowardPlayers ? "true" : "false"));
    if (onHear) onHear();
  }
  void OnWon(const PlayerHasWonEvent& e) {
    heard_.push_back(label_ + ":won " + std::to_string(e.playerId));
    if (onHear) onHear();
  }
  std::function<void()> onHear;

 private:
  std::string label_;
  // Shared by all the ears of a test, not a list of their own.
  std::vector<std::string>& heard_;
};

class EventManagerTest : public ::testing::Test {
 protected:
  Ear* MakeEar(const std::string& label) {
    return GameObject::Create(label)->AddComponent<Ear>(label, heard);
  }
  void QueueWon(int id) { bus->QueueEvent(PlayerHasWonEvent(id)); }

  // Members are initialised in the order they are declared, and the bus at the end is created
  // inside this engine, so the engine has to come first.
  Engine engine{test::QuietConfig()};
  std::vector<std::string> heard;
  EventManager* bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
};

TEST_F(EventManagerTest, ListenersAreCalledInRegistrationOrderAndReAddingPutsLast) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  bus->AddListener(a, &Ear::OnWon);
  bus->AddListener(b, &Ear::OnWon);
  QueueWon(1);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "b:won 1"}));

  heard.clear();
  bus->RemoveListener(a, &Ear::OnWon);
  // Removing and adding again gives up the old place in the line, so b is now called before a.
  bus->AddListener(a, &Ear::OnWon);
  QueueWon(2);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"b:won 2", "a:won 2"}));
}

TEST_F(EventManagerTest, IdentityIsOwnerAndHandler) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  // The delegates here are built separately each time; they count as the same listener because
  // owner and handler are equal.
  bus->AddListener(EventDelegate<PlayerHasWonEvent>(a, &Ear::OnWon));
  bus->AddListener(EventDelegate<PlayerHasWonEvent>(a, &Ear::OnWon));  // a second time: no effect
  EXPECT_TRUE(bus->HasListener(a, &Ear::OnWon));
  EXPECT_FALSE(bus->HasListener(b, &Ear::OnWon));
  EXPECT_EQ(bus->ListenerCount<PlayerHasWonEvent>(), 1u);
  bus->RemoveListener(b, &Ear::OnWon);  // not registered: no effect
  EXPECT_EQ(bus->ListenerCount<PlayerHasWonEvent>(), 1u);
  bus->RemoveListener(EventDelegate<PlayerHasWonEvent>(a, &Ear::OnWon));  // built anew
  EXPECT_FALSE(bus->HasListener(a, &Ear::OnWon));
  EXPECT_EQ(bus->ListenerCount<PlayerHasWonEvent>(), 0u);
}

TEST_F(EventManagerTest, RecordsAreDeliveredByExactTypeOnly) {
  Ear* a = MakeEar("a");
  bus->AddListener(a, &Ear::OnWon);
  // Nobody listens for this type, so the record is refused, and the listener for the other type
  // must not hear it.
  EXPECT_FALSE(bus->QueueEvent(CounterIsTurningEvent(true)));
  EXPECT_TRUE(bus->QueueEvent(std::make_unique<PlayerHasWonEvent>(3)));
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 3"}));
}

TEST_F(EventManagerTest, OnceListenerHearsOneRecordThenLeaves) {
  Ear* a = MakeEar("a");
  bus->AddListenerOnce(a, &Ear::OnWon);
  // Both records are accepted because the listener is still there. The first delivery uses it up,
  // so the second record finds nobody and leaves a warning.
  QueueWon(1);
  QueueWon(2);  // queued while the once-listener is still registered
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1"}));
  EXPECT_FALSE(bus->HasListener(a, &Ear::OnWon));
  EXPECT_TRUE(engine.log().Contains("Event: PlayerHasWonEvent has no listeners"));
}

TEST_F(EventManagerTest, ARegisteredListenerKeepsItsKind) {
  Ear* permanent = MakeEar("permanent");
  Ear* once = MakeEar("once");
  bus->AddListener(permanent, &Ear::OnWon);
  bus->AddListenerOnce(permanent, &Ear::OnWon);  // does not make it one-shot
  bus->AddListenerOnce(once, &Ear::OnWon);
  bus->AddListener(once, &Ear::OnWon);  // does not lift the once-mark
  // The first registration decides the kind: the permanent listener hears both records, the
  // one-shot only the first, whatever was added on top.
  for (int id : {1, 2}) {
    QueueWon(id);
    engine.Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"permanent:won 1", "once:won 1", "permanent:won 2"}));
}

TEST_F(EventManagerTest, RemovedOnceListenerCanComeBackPermanent) {
  Ear* a = MakeEar("a");
  bus->AddListenerOnce(a, &Ear::OnWon);
  // Removal must also forget the once-mark, or the listener added next would leave after its first
  // record.
  bus->RemoveListener(a, &Ear::OnWon);
  bus->AddListener(a, &Ear::OnWon);
  for (int id : {1, 2}) {
    QueueWon(id);
    engine.Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "a:won 2"}));
}

TEST_F(EventManagerTest, QueueingIsJudgedWhenTheRecordIsQueued) {
  Ear* a = MakeEar("a");
  // A record refused here is gone for good; a listener added afterwards does not bring it back.
  EXPECT_FALSE(bus->QueueEvent(PlayerHasWonEvent(1)));  // dropped at once
  bus->AddListener(a, &Ear::OnWon);
  engine.Step();
  EXPECT_TRUE(heard.empty());

  // The opposite case: a listener stood when the record was queued, so it stays in the queue
  // although the listener leaves before delivery, and the step then warns.
  QueueWon(2);
  bus->RemoveListener(a, &Ear::OnWon);
  // Cleared so that the count of one warning below covers this step alone.
  engine.log().Clear();
  engine.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(engine.log().Contains("Event: PlayerHasWonEvent has no listeners"));
  EXPECT_EQ(engine.log().Count(LogLevel::Warning), 1u);
}

TEST_F(EventManagerTest, DroppedRecordsLogNothing) {
  // Unlike a queued record that finds no listener at delivery, a record refused by QueueEvent
  // leaves no warning, neither at once nor in the next step.
  engine.log().Clear();
  EXPECT_FALSE(bus->QueueEvent(BackPlayerPushEvent(2)));
  EXPECT_FALSE(bus->QueueEvent(EndScreenAppearingEvent(true)));
  EXPECT_FALSE(bus->QueueEvent(StarTouchedUIEvent(0)));
  engine.Step();
  EXPECT_TRUE(engine.log().Lines().empty());
}

TEST_F(EventManagerTest, WarningNamesTheTypeWithoutNamespace) {
  engine.log().Clear();
  // TriggerEvent delivers on the spot, so the warning is there without a step.
  bus->TriggerEvent(EndOfGoEvent{});
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_EQ(engine.log().Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(engine.log().Lines()[0].text, "Event: EndOfGoEvent has no listeners");
}

TEST_F(EventManagerTest, DeliveryCallsTheListenersThatStoodWhenItBegan) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  Ear* late = MakeEar("late");
  bus->AddListener(a, &Ear::OnWon);
  bus->AddListener(b, &Ear::OnWon);
  // a adds a listener and removes b: late waits for the next record, b still hears this one.
  a->onHear = [&] {
    bus->AddListener(late, &Ear::OnWon);
    bus->RemoveListener(b, &Ear::OnWon);
    a->onHear = nullptr;
  };
  QueueWon(1);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "b:won 1"}));
  heard.clear();
  QueueWon(2);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 2", "late:won 2"}));
}

TEST_F(EventManagerTest, ListenersMayRemoveThemselvesOrEveryoneDuringDelivery) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  // The listener is due to leave after this record and also removes itself while hearing it; the
  // two removals must not get in each other's way.
  bus->AddListenerOnce(a, &Ear::OnWon);
  bus->AddListener(b, &Ear::OnWon);
  a->onHear = [&] { bus->RemoveListener(a, &Ear::OnWon); };
  // Clears the bus while it is still delivering. Nobody is left afterwards, so the next record is
  // refused.
  b->onHear = [&] { bus->RemoveAll(); };
  QueueWon(1);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "b:won 1"}));
  EXPECT_EQ(bus->ListenerCount<PlayerHasWonEvent>(), 0u);
  EXPECT_FALSE(bus->QueueEvent(PlayerHasWonEvent(2)));
}

TEST_F(EventManagerTest, OnceListenerAddedDuringItsOwnTypesDeliveryWaitsForTheNextRecord) {
  Ear* a = MakeEar("a");
  Ear* once = MakeEar("once");
  bus->AddListener(a, &Ear::OnWon);
  // Runs for each record a hears. Record 1 registers the one-shot, which waits. During record 2
  // adding it again has no effect, and it hears that record and leaves. Record 3 registers it
  // anew, too late to hear 3.
  a->onHear = [&] { bus->AddListenerOnce(once, &Ear::OnWon); };
  QueueWon(1);
  engine.Step();
  EXPECT_TRUE(bus->HasListener(once, &Ear::OnWon));
  QueueWon(2);
  QueueWon(3);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "a:won 2", "once:won 2", "a:won 3"}));
}

TEST_F(EventManagerTest, RecordsQueuedDuringTheStepAreDeliveredInTheSameStep) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  bus->AddListener(a, &Ear::OnWon);
  bus->AddListener(b, &Ear::OnTurning);
  a->onHear = [&] {
    bus->QueueEvent(CounterIsTurningEvent(true));
    a->onHear = nullptr;
  };
  // The turning record is queued while the first of these is delivered, so it lands behind the
  // second: won 1, won 2, turning, all in one step.
  QueueWon(1);
  QueueWon(2);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "a:won 2", "b:turning true"}));
}

TEST_F(EventManagerTest, NestedTriggerOfTheSameTypeIsSafe) {
  Ear* a = MakeEar("a");
  Ear* once = MakeEar("once");
  bus->AddListener(a, &Ear::OnWon);
  bus->AddListenerOnce(once, &Ear::OnWon);
  a->onHear = [&] {
    a->onHear = nullptr;
    bus->TriggerEvent(PlayerHasWonEvent(9));
  };
  bus->TriggerEvent(PlayerHasWonEvent(1));
  // The inner delivery of 9 runs to its end while a is still hearing 1. The one-shot hears 9
  // there, and then 1 as well, because it was already among the listeners of the outer delivery
  // when that began.
  EXPECT_EQ(heard, (std::vector<std::string>{"a:won 1", "a:won 9", "once:won 9", "once:won 1"}));
  EXPECT_FALSE(bus->HasListener(once, &Ear::OnWon));
}

TEST_F(EventManagerTest, BudgetOfZeroDeliversOneRecordPerFrameInOrder) {
  bus->LimitQueueProcesing = true;
  // A budget of zero must still let one record through per frame, or the queue would never empty.
  bus->QueueProcessTime = 0;
  Ear* a = MakeEar("a");
  bus->AddListener(a, &Ear::OnWon);
  for (int id = 0; id < 10; ++id) QueueWon(id);
  std::vector<std::string> expected;
  for (int frame = 0; frame < 10; ++frame) {
    engine.Step();
    expected.push_back("a:won " + std::to_string(frame));
    EXPECT_EQ(heard, expected) << "after frame " << frame;
  }
  EXPECT_EQ(bus->queuedCount(), 0u);
}

TEST_F(EventManagerTest, BudgetCountsFrameTimePerRecord) {
  // 0.06 s at 60 frames a second: the counter passes 0.06 after the fourth record (4/60 > 0.06).
  bus->LimitQueueProcesing = true;
  bus->QueueProcessTime = 0.06f;
  Ear* a = MakeEar("a");
  bus->AddListener(a, &Ear::OnWon);
  for (int id = 0; id < 10; ++id) QueueWon(id);
  engine.Step();
  EXPECT_EQ(heard.size(), 4u);
  engine.Step();
  // The budget starts afresh each frame: 3/60 = 0.05 is still within 0.06, so a fourth record
  // follows and then delivery stops. Two frames give eight records, and since the ids start at 0
  // the last one is 7.
  EXPECT_EQ(heard.size(), 8u);
  EXPECT_EQ(heard.back(), "a:won 7");
}

TEST_F(EventManagerTest, QuitStepLeavesNoListenerAndNoRecord) {
  Ear* a = MakeEar("a");
  bus->AddListener(a, &Ear::OnWon);
  // A permanent and a one-shot listener are both registered, because quitting has to clear both
  // kinds.
  bus->AddListenerOnce(a, &Ear::OnTurning);
  QueueWon(1);
  ASSERT_EQ(EventManager::Instance(), bus);
  engine.BroadcastApplicationQuit();
  EXPECT_EQ(bus->queuedCount(), 0u);
  EXPECT_FALSE(bus->HasListener(a, &Ear::OnWon));
  EXPECT_FALSE(bus->HasListener(a, &Ear::OnTurning));
  // With the queue emptied too, the next step has nothing to deliver and nothing to warn about.
  engine.log().Clear();
  engine.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(engine.log().Lines().empty());
}

TEST_F(EventManagerTest, RemoveAllKeepsTheQueue) {
  Ear* a = MakeEar("a");
  bus->AddListener(a, &Ear::OnWon);
  QueueWon(1);
  // Takes away the listeners but not the records, so the waiting one is still processed and warns.
  bus->RemoveAll();
  EXPECT_EQ(bus->queuedCount(), 1u);
  engine.Step();
  EXPECT_TRUE(engine.log().Contains("Event: PlayerHasWonEvent has no listeners"));
}

TEST_F(EventManagerTest, ListenerWhoseOwnerIsDestroyedIsNeverCalled) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  bus->AddListener(a, &Ear::OnWon);
  bus->AddListener(b, &Ear::OnWon);
  Destroy(&a->gameObject());
  engine.Step();  // the destroy happens at the end of this frame
  // The record is accepted because b still listens; by now the entry of the destroyed owner has
  // gone and is not counted either.
  QueueWon(1);
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"b:won 1"}));
  EXPECT_EQ(bus->ListenerCount<PlayerHasWonEvent>(), 1u);
}

// Every N makes a distinct record type, an easy way to get many types for the bus to tell apart.
template <int N>
struct NumberedEvent : GameEvent {};

struct NumberedEar {
  std::vector<int> heard;
  template <int N>
  void On(const NumberedEvent<N>&) {
    heard.push_back(N);
  }
};

// The folds run from left to right: first all listeners are added, then all records are queued. A
// record is thus never refused for want of a listener, and the numbers are queued in rising order.
template <int... N>
void RegisterAndRaise(EventManager& bus, NumberedEar& ear, std::integer_sequence<int, N...>) {
  (bus.AddListener(&ear, &NumberedEar::On<N>), ...);
  (bus.QueueEvent(NumberedEvent<N>{}), ...);
}

TEST_F(EventManagerTest, ManyRecordTypesEachReachTheirOwnListener) {
  NumberedEar ear;  // a plain object: any owner serves
  RegisterAndRaise(*bus, ear, std::make_integer_sequence<int, 40>{});
  engine.Step();
  // Each number appears once and in queue order, which shows that no record reached the handler of
  // another type.
  std::vector<int> expected(40);
  for (int i = 0; i < 40; ++i) expected[i] = i;
  EXPECT_EQ(ear.heard, expected);
}

TEST(EventManagerAccessor, FindsTheActiveBusAndForgetsADestroyedOne) {
  Engine engine{test::QuietConfig()};
  // With no bus in the scene the lookup gives null and logs the reason.
  EXPECT_EQ(EventManager::Instance(), nullptr);
  EXPECT_TRUE(engine.log().Contains("one active EventManager"));

  GameObject* first = GameObject::Create("bus");
  EventManager* bus = first->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::Instance(), bus);
  Destroy(first);
  // Carries out the destroy, so the lookup below has to find the new bus and not hold on to the
  // old one.
  engine.Step();
  EventManager* next = GameObject::Create("bus2")->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::Instance(), next);
}

}  // namespace
}  // namespace sprint
