#pragma once
// The wheel of chance as it is drawn: its parts (one per prize, between the pointer's border
// angles) and the painted face and pointer. A point of the face drawn at angle phi
// (counter-clockwise from the top) comes under the pointer when the wheel has turned by -phi, so
// the part of wheel angle a is painted a degrees clockwise from the top.
#include <vector>

#include "menus/WheelPrize.h"
#include "platform/render/Texture2D.h"

namespace sprint {

// The wheel's parts lie between consecutive pointer angles (the last one wraps past 0); each
// shows the prize whose resting arc lies inside it.
struct WheelPart {
  float from = 0, to = 0;  // wheel angles, to > from (to may pass 360)
  int prize = -1;
  float Centre() const;  // in [0, 360)
};

// The parts of a prize table, in border order.
std::vector<WheelPart> WheelPartsOf(const WheelPrizeTable& table);
// The index of the part under the pointer at wheel angle `angle` (0 to 360).
int WheelPartAt(const std::vector<WheelPart>& parts, float angle);

// The face: a coloured part per prize with white borders, and a dark rim with lights.
TexturePtr PaintWheelFace(const std::vector<WheelPart>& parts, int size = 512);
// The same, painted once per engine for the same parts (the menu is built again after each race).
TexturePtr WheelFace(const std::vector<WheelPart>& parts, int size = 512);
// The pointer: a red drop pointing down at the wheel.
TexturePtr PaintWheelPointer();

}  // namespace sprint
