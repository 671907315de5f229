#pragma once
// The creative scene (build index 2): the game scene's race in creative mode, with the creative
// panel over it. The race starts from the panel.
namespace sprint {

void BuildCreativeScene();

}  // namespace sprint
