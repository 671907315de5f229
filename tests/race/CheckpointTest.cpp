/*
 * Walks single racers through a checkpoint's trigger volume and checks what gets reported and how
 * the racer's respawn point moves. Each test places one checkpoint and one racer, steps the engine
 * once, then walks the racer across and reads the event log and the racer's own fields. The
 * engine, the log and the racers come from the shared race fixture.
 */
#include "race/Checkpoint.h"

#include <gtest/gtest.h>

#include "RaceFixture.h"

namespace sprint::test {
namespace {

class CheckpointTest : public RaceTest {
 protected:
  // With `first` set, the flags and the line are built as usual and then switched off, which also
  // leaves `usingFlags` false.
  Checkpoint* MakeCheckpoint(float z, bool first) {
    GameObject* go = GameObject::Create("Checkpoint");
    go->transform().SetPosition({0, 0, z});
    auto* trigger = go->AddComponent<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({0, 1.5f, 0});
    trigger->SetSize({7, 3, 0.8f});
    auto* checkpoint = go->AddComponent<Checkpoint>();
    for (int i = 0; i < 2; ++i) {
      GameObject* flag = GameObject::Create("Flag", &go->transform());
      checkpoint->flags.push_back(flag);
      checkpoint->flagAnimators.push_back(flag->AddComponent<Animator>());
    }
    checkpoint->line = GameObject::Create("Line", &go->transform());
    if (first) checkpoint->DeactivateCheckpointElements();
    return checkpoint;
  }

  // Walks the racer to z over a few frames, so the physics sees it cross.
  void WalkTo(Character* racer, float z) {
    // The start is read once, so the ten moves are equal: from 15 to 24 each frame advances 0.9.
    Vector3 p = racer->transform().position();
    for (int i = 1; i <= 10; ++i) {
      racer->transform().SetPosition({p.x, p.y, p.z + (z - p.z) * static_cast<float>(i) / 10});
      engine.Step();
    }
    engine.Step();
  }
};

TEST_F(CheckpointTest, ReportsThePlayerOnceAndMovesItsRespawnOnce) {
  Checkpoint* checkpoint = MakeCheckpoint(20, false);
  Character* player = MakeRacer(0, {0, 0.02f, 15});
  engine.Step();
  WalkTo(player, 24);
  EXPECT_EQ(log->Count("Checkpoint"), 1);
  EXPECT_FLOAT_EQ(player->respawnPosition.z, 20);
  EXPECT_EQ(checkpoint->alreadyCheckedCharacters.size(), 1u);
  // Back behind it (a respawn) and through again: nothing more.
  player->transform().SetPosition({0, 0.02f, 15});
  // A marker value: if the second crossing moved the respawn again, z would return to 20 and the
  // last check would fail.
  player->respawnPosition.z = 3;
  engine.Step();
  WalkTo(player, 24);
  EXPECT_EQ(log->Count("Checkpoint"), 1);
  EXPECT_FLOAT_EQ(player->respawnPosition.z, 3);
}

TEST_F(CheckpointTest, AiRacerMovesItsRespawnSilently) {
  MakeCheckpoint(20, false);
  Character* ai = MakeRacer(2, {1, 0.02f, 15});
  engine.Step();
  WalkTo(ai, 24);
  EXPECT_FLOAT_EQ(ai->respawnPosition.z, 20);
  // Only z comes from the checkpoint, which stands at x = 0; the racer keeps its own lane at x =
  // 1.
  EXPECT_FLOAT_EQ(ai->respawnPosition.x, 1);
  EXPECT_EQ(log->Count("Checkpoint") + log->Count("Checkpoint(first)"), 0);
}

TEST_F(CheckpointTest, FirstCheckpointHasNoFlagsAndSaysSo) {
  Checkpoint* checkpoint = MakeCheckpoint(2, true);
  EXPECT_FALSE(checkpoint->usingFlags);
  EXPECT_FALSE(checkpoint->flags[0]->activeSelf());
  EXPECT_FALSE(checkpoint->line->activeSelf());
  Character* player = MakeRacer(0, {0, 0.02f, 0});
  engine.Step();
  WalkTo(player, 5);
  EXPECT_EQ(log->Count("Checkpoint(first)"), 1);
}

TEST_F(CheckpointTest, KnockedOutRacerDoesNotCount) {
  MakeCheckpoint(20, false);
  Character* player = MakeRacer(0, {0, 0.02f, 15});
  // The tag alone marks the racer as out here, and it is set before the first step so that the
  // whole walk happens with it.
  player->gameObject().SetTag("DeadPlayer");
  engine.Step();
  WalkTo(player, 24);
  EXPECT_EQ(log->Count("Checkpoint"), 0);
}

}  // namespace
}  // namespace sprint::test
