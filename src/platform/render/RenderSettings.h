#pragma once
// Scene-wide look: sky gradient, hemisphere ambient light, linear fog, shadow reach.
#include "platform/math/Color.h"

namespace sprint {

struct RenderSettings {
  Color skyTopColor = Color::Hex(0x4aa8f0);
  Color skyHorizonColor = Color::Hex(0xcdeeff);
  Color skyGroundColor = Color::Hex(0xe9f4ff);  // below the horizon, where no ground is drawn
  // Hemisphere ambient: surfaces facing up get the sky colour, facing down the ground colour.
  Color ambientSkyColor = Color::Hex(0xbfe0ff);
  Color ambientGroundColor = Color::Hex(0x9c8f80);
  float ambientIntensity = 0.5f;
  bool fog = true;
  Color fogColor = Color::Hex(0xcdeeff);
  float fogStartDistance = 45;
  float fogEndDistance = 140;
  float shadowDistance = 45;  // metres from the camera covered by the sun's shadow map
  int shadowMapSize = 2048;
  float shadowSoftness = 1.5f;  // PCF filter radius in shadow-map texels
  // The 3D scene is drawn at this fraction of the screen's size and scaled up; the UI is drawn
  // at full size on top. Targets with multisampling draw at full size.
  float renderScale = 1;
  // Multiplies every renderer's lowDetailDistance: below 1, cheaper cuts take over nearer.
  float detailDistanceScale = 1;

  // What the desktop loop draws with on a software rasteriser (a machine without a GPU): the
  // scene at three quarters of the window's size, scaled up under full-size UI, and a shadow
  // map fitted to the nearest 30 m (768 texels keep today's texel size there; beyond, fog
  // already softens everything). Screenshots keep the full settings.
  void UseSoftwareRasteriserQuality() {
    renderScale = 0.75f;
    shadowDistance = 30;
    shadowMapSize = 768;
  }
};

}  // namespace sprint
