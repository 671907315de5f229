#include "racers/MainMenuCharacter.h"

#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

void MainMenuCharacter::Awake() {
  if (!m_animator) m_animator = GetComponent<Animator>();
  if (!m_rigidBody) m_rigidBody = GetComponent<Rigidbody>();
  m_isGrounded = true;
  groundHeight_ = transform().position().y;
}

bool MainMenuCharacter::IsOnGround() const {
  if (!m_rigidBody) return true;
  // Still falling fast means the landing has not been resolved yet: a hop now would be eaten.
  float vy = m_rigidBody->velocity().y;
  return transform().position().y <= groundHeight_ + groundTolerance && vy <= 0.1f && vy >= -0.5f;
}

void MainMenuCharacter::FixedUpdate() {
  // The model's height tells whether it stands: a flag that never cleared would let a held key
  // stack hop on hop and send the model into the sky.
  m_isGrounded = IsOnGround();
  if (m_animator) {
    m_animator->SetBool("Grounded", m_isGrounded);
    m_animator->SetFloat("MoveSpeed", 0);
  }
  float now = Time::time();
  if (now - m_jumpTimeStamp >= m_minJumpInterval && m_isGrounded && Input::GetKey(KeyCode::Space) &&
      m_rigidBody) {
    m_jumpTimeStamp = now;
    m_rigidBody->AddForce(Vector3::up() * m_jumpForce, ForceMode::Impulse);
  }
  if (m_animator) {
    if (!m_wasGrounded && m_isGrounded) m_animator->SetTrigger("Land");
    if (m_wasGrounded && !m_isGrounded) m_animator->SetTrigger("Jump");
  }
  m_wasGrounded = m_isGrounded;
}

}  // namespace sprint
