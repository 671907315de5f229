/*
 * Gives objects ids counting up from 1 and a shared life flag that Ref can still read after
 * destruction.
 */
#include "platform/scene/Object.h"

namespace sprint {

static uint64_t NextObjectId() {
  static uint64_t next = 1;
  return next++;
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(NextObjectId()), alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
  *alive_ = false;
}

}  // namespace sprint
