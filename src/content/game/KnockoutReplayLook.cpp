/*
 * Assembles the knock-out replay object and hands it the pieces it drives: the body part paths,
 * the marker's transform and renderers, and the overlay with its progress bar. The marker is a
 * ring and an arrow made from generated meshes under one parent, so moving that parent moves both.
 * The overlay is a canvas of its own. Nothing here plays the replay; this code only fills the
 * fields of KnockoutReplay, and the session decides whether it may play.
 */
#include "content/game/KnockoutReplayLook.h"

#include <cmath>

#include "content/ReplayWords.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuLanguage.h"
#include "content/racers/RacerModel.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBuilder.h"
#include "replay/KnockoutReplay.h"
#include "replay/ReplaySession.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {

constexpr Color kMarkerColour = Color::Hex(0xFF2D3C);
constexpr int kOverlayOrder = 500;  // above every other canvas of the game scene

// A flat ring in the x-y plane, seen from both sides.
MeshPtr Ring(float inner, float outer, int segments) {
  // Builds two copies of the same ring, one per facing, because each face needs its own normals
  // and winding. With 48 segments a side has 98 vertices and 96 triangles, so the mesh has 196 and
  // 192.
  auto mesh = std::make_shared<Mesh>();
  for (float side : {1.f, -1.f}) {
    // Indices of the second side must start after the vertices of the first: at 0, then at 98 for
    // 48 segments.
    const auto first = static_cast<uint32_t>(mesh->vertices.size());
    // Runs one step past the last segment, repeating the starting point, so that the final segment
    // finds its end vertices without wrapping the index.
    for (int i = 0; i <= segments; ++i) {
      float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      for (float r : {inner, outer}) {
        mesh->vertices.push_back({r * std::cos(a), r * std::sin(a), 0});
        mesh->normals.push_back({0, 0, side});
      }
    }
    for (int i = 0; i < segments; ++i) {
      // Vertices lie in inner, outer pairs: a and b are the pair at step i, c and d the pair at
      // step i + 1. Segment 1 of the first side uses 2, 3, 4 and 5.
      uint32_t a = first + 2 * static_cast<uint32_t>(i), b = a + 1, c = a + 2, d = a + 3;
      if (side > 0)
        mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
      else
        mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
    }
  }
  mesh->Apply();
  return mesh;
}

MeshRenderer* MarkerPart(const char* name, Transform* parent, MeshPtr mesh, Vector3 position) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  auto material = Material::Create(kMarkerColour);
  // Unlit and without shadows, the marker keeps its plain colour wherever on the course the racer
  // is caught.
  material->unlit = true;
  auto* renderer = go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  renderer->castShadows = renderer->receiveShadows = false;
  return renderer;
}

// Black bands over the top and the bottom of the screen, as a film's replay.
void BuildOverlay(KnockoutReplay& replay) {
  GameObject* canvas = ui::MakeCanvas("KnockoutReplayOverlay", kOverlayOrder);
  replay.overlay = canvas->GetComponent<Canvas>();
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // the skip is read from the input, never pressed here
  replay.overlayGroup = group;
  const Color band(0, 0, 0, 0.8f);
  Image* top = ui::Panel(canvas, ui::Anchors::Top(250), band, 0);
  Text* replayLabel = ui::Label(top, "", 40, ui::Anchors::At({0, 1}, {360, 70}, {200, -55}),
                                ui::Palette::Danger, true);
  Text* caption = ui::Label(top, "", 92, ui::Anchors::Fill(), ui::Palette::Accent, true);
  // This caption comes from the string table by id, while the two replay words below come from
  // ReplayWord and are set by the wake callback.
  Localise(caption, CountingCharacter::kYouMoveText);
  Image* bottom = ui::Panel(canvas, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 220}}, band, 0);
  Text* hint = ui::Label(bottom, "", 52, ui::Anchors::Fill(), Color::white());
  Image* track =
      ui::Panel(bottom, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 12}}, Color(1, 1, 1, 0.25f), 0);
  Image* fill = ui::Panel(track, ui::Anchors::Fill(), ui::Palette::Danger, 0);
  replay.progressBar = fill->rectTransform();
  OnMenuWake(canvas, [replayLabel, hint] {
    replayLabel->SetText("● " + ReplayWord(ReplayWordId::Replay));
    hint->SetText(ReplayWord(ReplayWordId::TapToSkip));
  });
}

}  // namespace

KnockoutReplay* BuildKnockoutReplay() {
  GameObject* go = GameObject::Create("KnockoutReplay");
  auto* replay = go->AddComponent<KnockoutReplay>();
  ReplaySession* session = ReplaySession::Current();
  // Without a current session this is false, so the replay is built but does not play.
  replay->playsReplays = session && session->showsKnockouts;
  replay->partPaths = {racer_paths::kModel, racer_paths::kHips, racer_paths::kTorso,
                       racer_paths::kHead,  racer_paths::kArmL, racer_paths::kArmR,
                       racer_paths::kLegL,  racer_paths::kLegR};
  GameObject* marker = GameObject::Create("KnockoutMarker");
  replay->marker = &marker->transform();
  // The ring stands round the racer's body, turned to the view, a little in front of it.
  replay->markerRenderers.emplace_back(
      MarkerPart("Ring", &marker->transform(), Ring(0.98f, 1.12f, 48), {0, 1.15f, 0.7f}));
  // The half turn about x flips the cone end over end, and the shaft is set 0.5 above the cone's
  // origin.
  MeshPtr arrow = MeshBuilder()
                      .Add(Mesh::Cone(0.32f, 0.55f), {0, 0, 0}, Quaternion::Euler({180, 0, 0}))
                      .Add(Mesh::Cylinder(0.11f, 0.5f), {0, 0.5f, 0})
                      .Build();
  // The ring reaches from 0.03 to 2.27 in height (1.15 less and plus 1.12), so an arrow at 3.05
  // stays clear of it.
  replay->markerRenderers.emplace_back(
      MarkerPart("Arrow", &marker->transform(), arrow, {0, 3.05f, 0}));
  BuildOverlay(*replay);
  return replay;
}

}  // namespace sprint
