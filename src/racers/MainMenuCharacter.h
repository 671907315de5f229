#pragma once
// A racer model standing on the menu's stage, one per skin. It is not a racer: it carries its
// skin's id and icon for the menu, idles in a standing pose, and hops when the player holds the
// space key (at most every quarter second, and only from the ground).
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Rigidbody;

class MainMenuCharacter : public Behaviour {
 public:
  int id = 0;
  TexturePtr characterSprite;  // the skin's icon in the skin collection
  Ref<Animator> m_animator;
  Ref<Rigidbody> m_rigidBody;
  float m_jumpForce = 4;
  float m_minJumpInterval = 0.25f;
  float m_jumpTimeStamp = 0;
  bool m_isGrounded = true;
  bool m_wasGrounded = false;
  // Standing on the stage: within this height of where it was placed and not rising.
  float groundTolerance = 0.03f;

  int GetId() const { return id; }
  TexturePtr GetSprite() const { return characterSprite; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  bool IsOnGround() const;
  float groundHeight_ = 0;
};

}  // namespace sprint
