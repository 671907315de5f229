// Graphics keep their meshes while what they show stays the same (moving them only places the
// mesh again), and rebuild after any change to how they look: each case changes one thing and
// says whether the label must rebuild; either way the canvas's list must equal one built from
// scratch, to the bit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sprint::test {
namespace {

struct Change {
  const char* what;
  std::function<void()> apply;
  // True when the label's mesh must be built exactly once after the change, false when it must not
  // be built at all.
  bool rebuilds;
};

class UiRebuildTest : public UiTest {
 protected:
  std::vector<UiVertex> VerticesOf(size_t list) { return ui.drawLists().at(list)->vertices; }
  // The lists as they are, against the lists with every mesh made afresh.
  void ExpectSameAsFreshBuild() {
    // Copies the vertices, because Build() below changes the lists they come from.
    std::vector<std::vector<UiVertex>> cached;
    for (auto& list : ui.drawLists()) cached.push_back(list->vertices);
    // Marks the graphics of every canvas, so the world canvas is compared as well as the overlay.
    // The layout is not run again here; just the meshes are.
    for (Graphic* g : engine.FindObjectsOfType<Graphic>()) g->SetMeshDirty();
    ui.Build();
    ASSERT_EQ(cached.size(), ui.drawLists().size());
    for (size_t i = 0; i < cached.size(); ++i) {
      const auto& fresh = ui.drawLists()[i]->vertices;
      ASSERT_EQ(cached[i].size(), fresh.size()) << "list " << i;
      for (size_t v = 0; v < fresh.size(); ++v) {
        EXPECT_EQ(cached[i][v].x, fresh[v].x);
        EXPECT_EQ(cached[i][v].y, fresh[v].y);
        EXPECT_EQ(cached[i][v].u, fresh[v].u);
        EXPECT_EQ(cached[i][v].a, fresh[v].a);
        EXPECT_EQ(cached[i][v].r, fresh[v].r);
      }
    }
  }
};

TEST_F(UiRebuildTest, LabelsRebuildOnlyWhenWhatTheyShowChanges) {
  Image* panel = ui::Panel(canvas, ui::Anchors::Centre({600, 300}), Color::white(), 20);
  Text* label = ui::Label(panel, "Ready", 60);
  label->outlineWidth = 2;
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  GameObject* tag = ui::MakeWorldCanvas("Tag", nullptr, {170, 48});
  Text* tagText = ui::Label(tag, "Pixel", 34);
  engine.Step();
  const std::vector<Change> changes = {
      {"nothing", [] {}, false},
      {"the same text again", [&] { label->SetText("Ready"); }, false},
      {"a new text", [&] { label->SetText("Go!"); }, true},
      {"colour", [&] { label->color = Color(1, 0, 0, 1); }, true},
      {"tint", [&] { label->tint = Color(0.5f, 0.5f, 0.5f, 1); }, true},
      {"font size", [&] { label->fontSize = 50; }, true},
      {"alignment", [&] { label->alignment = TextAnchor::UpperLeft; }, true},
      {"outline", [&] { label->outlineWidth = 4; }, true},
      {"its rectangle",
       [&] {
         RectOf(label)->SetSizeDelta({-40, -40});
       },
       true},
      // A move alone keeps the mesh: it is put where the graphic is now as the list is made.
      {"its parent's place",
       [&] {
         RectOf(panel)->SetAnchoredPosition({30, 12});
       },
       false},
      {"its own place, by a fraction of a pixel",
       [&] {
         RectOf(label)->SetAnchoredPosition({3.37f, -1.21f});
       },
       false},
      {"its parent's size",
       [&] {
         RectOf(panel)->SetSizeDelta({500, 260});
       },
       true},
      {"a canvas group's fade", [&] { group->alpha = 0.5f; }, true},
      {"the panel's colour only", [&] { panel->color = Color(0, 0, 1, 1); }, false},
      {"switched off and on",
       [&] {
         label->SetEnabled(false);
         engine.Step();
         label->SetEnabled(true);
       },
       false},
      {"the screen size", [&] { ui.SetScreenSize(1080, 1920); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    uint64_t before = label->meshBuildCount();
    change.apply();
    engine.Step();
    EXPECT_EQ(label->meshBuildCount() - before, change.rebuilds ? 1u : 0u);
    ExpectSameAsFreshBuild();
  }
  EXPECT_GT(tagText->meshBuildCount(), 0u);
}

// A world canvas keeps its vertices in canvas units and its placement in the list's matrix, so
// moving and turning it has to change the matrix alone. An overlay label, by contrast, is rebuilt
// when its parent moves.
TEST_F(UiRebuildTest, MovingWorldCanvasIsPlacedAgainWithoutRebuilding) {
  GameObject* tag = ui::MakeWorldCanvas("Tag", nullptr, {170, 48});
  Image* back = ui::Panel(tag, ui::Anchors::Fill(), Color(0, 0, 0, 0.4f), 24);
  Text* name = ui::Label(tag, "Pixel", 34);
  engine.Step();
  ASSERT_EQ(ui.drawLists().size(), 2u);  // the world canvas first, then the overlay
  // A copy, to be compared with the list after five more steps.
  std::vector<UiVertex> first = VerticesOf(0);
  auto matrix = ui.drawLists()[0]->worldMatrix;
  uint64_t builds = name->meshBuildCount() + back->meshBuildCount();
  for (int i = 1; i <= 5; ++i) {
    tag->transform().SetPosition({1.37f * i, 0.5f, 3.1f * i});
    tag->transform().SetRotation(Quaternion::Euler({0, 17.f * i, 0}));
    engine.Step();
  }
  EXPECT_EQ(name->meshBuildCount() + back->meshBuildCount(), builds);
  EXPECT_NE(ui.drawLists()[0]->worldMatrix, matrix);
  std::vector<UiVertex> moved = VerticesOf(0);
  ASSERT_EQ(moved.size(), first.size());
  for (size_t v = 0; v < moved.size(); ++v) {
    // Compared exactly and not within a tolerance: the vertices must be untouched, not merely
    // close.
    EXPECT_EQ(moved[v].x, first[v].x);
    EXPECT_EQ(moved[v].y, first[v].y);
  }
}

}  // namespace
}  // namespace sprint::test
