/*
 * Checks on which frame routines resume. The routines of Sequencer log entries such as "end@60",
 * and the tests step the engine and look up the frame of an entry. The expected numbers rest on
 * sixty frames to the second, counted from frame 0 before the first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/scene/Component.h"

namespace sprint {
namespace {

class Sequencer : public Behaviour {
 public:
  std::vector<std::string> log;
  // Gives the frame of the first entry with this name, or -1 if there is none. The added "@" keeps
  // "inner1" from matching "inner10@3"; for "end@60" the text from position 4 on is the number.
  int frameOf(const std::string& entry) const {
    for (const auto& e : log)
      if (e.rfind(entry + "@", 0) == 0) return std::stoi(e.substr(entry.size() + 1));
    return -1;
  }
  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
  }

  Routine WaitOneSecond() {
    Mark("begin");
    co_await Seconds(1);
    Mark("end");
  }
  Routine Inner(int n) {
    Mark("inner" + std::to_string(n));
    co_await NextFrame();
    Mark("inner-done" + std::to_string(n));
  }
  Routine Outer() {
    co_await Inner(1);
    co_await Inner(2);
    Mark("outer-done");
  }
  Routine Forever() {
    for (int i = 0;; ++i) {
      Mark("tick");
      co_await NextFrame();
    }
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    Mark("eof");
  }
  bool flag = false;
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    Mark("flag");
  }
  Routine Realtime() {
    co_await SecondsRealtime(0.5);
    Mark("realtime");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine{test::QuietConfig()};
  // Declared after the engine because members initialise in order, and the object needs a live
  // engine to be created in.
  Sequencer* seq = GameObject::Create("seq")->AddComponent<Sequencer>();
};

TEST_F(RoutineTest, SecondsRunsToItsFirstWaitAndResumesAfterOneSecond) {
  seq->StartRoutine(seq->WaitOneSecond());
  EXPECT_EQ(seq->frameOf("begin"), 0);
  engine.RunFrames(59);
  EXPECT_EQ(seq->frameOf("end"), -1);
  engine.Step();
  EXPECT_EQ(seq->frameOf("end"), 60);
}

TEST_F(RoutineTest, SecondsStopsAtTimeScaleZeroAndResumes) {
  seq->StartRoutine(seq->WaitOneSecond());
  engine.RunFrames(30);
  Time::SetTimeScale(0);
  engine.RunFrames(300);
  EXPECT_EQ(seq->frameOf("end"), -1);
  EXPECT_EQ(Time::deltaTime(), 0.f);
  EXPECT_GT(Time::unscaledTime(), 5.f);
  Time::SetTimeScale(1);
  engine.RunFrames(30);
  // The frame counter runs on through the pause: 30 frames for the first half second, 300 paused,
  // 30 for the second half.
  EXPECT_EQ(seq->frameOf("end"), 360);
}

TEST_F(RoutineTest, RealtimeWaitRunsWhilePaused) {
  Time::SetTimeScale(0);
  seq->StartRoutine(seq->Realtime());
  engine.RunFrames(30);
  EXPECT_EQ(seq->frameOf("realtime"), 30);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
  seq->StartRoutine(seq->Outer());
  engine.RunFrames(3);
  // A finished inner routine hands back to its caller within the same frame, so "inner-done1" and
  // "inner2" share frame 1. Only the two NextFrame waits cost a frame.
  EXPECT_EQ(seq->log, (std::vector<std::string>{"inner1@0", "inner-done1@1", "inner2@1",
                                                "inner-done2@2", "outer-done@2"}));
  EXPECT_EQ(seq->routineCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
  RoutineHandle a = seq->StartRoutine(seq->Forever());
  RoutineHandle b = seq->StartRoutine(seq->WaitOneSecond());
  engine.RunFrames(2);
  seq->StopRoutine(a);
  EXPECT_FALSE(seq->IsRoutineRunning(a));
  EXPECT_TRUE(seq->IsRoutineRunning(b));
  // Ticks are counted, since frameOf finds only the first one and could not show that later ones
  // stopped.
  size_t ticks = std::count_if(seq->log.begin(), seq->log.end(),
                               [](auto& e) { return e.rfind("tick", 0) == 0; });
  engine.RunFrames(60);
  size_t after = std::count_if(seq->log.begin(), seq->log.end(),
                               [](auto& e) { return e.rfind("tick", 0) == 0; });
  EXPECT_EQ(ticks, after);
  EXPECT_EQ(seq->frameOf("end"), 60);
}

TEST_F(RoutineTest, EndOfFrameAndUntil) {
  seq->StartRoutine(seq->AtEndOfFrame());
  seq->StartRoutine(seq->WaitFlag());
  engine.Step();
  EXPECT_EQ(seq->frameOf("eof"), 1);
  engine.RunFrames(5);
  EXPECT_EQ(seq->frameOf("flag"), -1);
  seq->flag = true;
  engine.Step();
  // One step, then five, then the one after the flag was set: 1 + 5 + 1 = 7.
  EXPECT_EQ(seq->frameOf("flag"), 7);
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
  seq->StartRoutine(seq->Forever());
  engine.Step();
  Destroy(&seq->gameObject());
  engine.RunFrames(3);
  // By now seq points to a destroyed object, so the test asks the engine and must not read the
  // log.
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectRefusesToStartARoutine) {
  seq->gameObject().SetActive(false);
  EXPECT_FALSE(seq->StartRoutine(seq->Forever()));
  // A started routine runs at once to its first wait, so even one "tick" here would mean that the
  // body had begun.
  EXPECT_TRUE(seq->log.empty());
}

}  // namespace
}  // namespace sprint
