/*
 * Gives each object a slot, a counter that handles compare with the generation they remember, so a
 * handle can be tested after its target's memory is gone. Slots are reused but never freed.
 */
#include "engine/scene/object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

struct Slots {
  std::mutex mutex;  ///< Assets may be made on worker threads.
  // A deque, because growing at its end leaves the counters where they are, and objects and
  // handles point at them.
  std::deque<uint32_t> all;
  std::vector<uint32_t*> free;
};

/// Never destroyed, because static handles and assets may outlive any other static.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = TheSlots();
  const std::scoped_lock lock(slots.mutex);
  if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back(0));
  slot_ = slots.free.back();
  slots.free.pop_back();
  // Starts from the slot's present count: if the last user had 0 and left 1, this object gets 1
  // and old handles with 0 stay null.
  generation_ = *slot_;
}

Object::~Object() {
  Retire();
  Slots& slots = TheSlots();
  const std::scoped_lock lock(slots.mutex);
  slots.free.push_back(slot_);
}

// Computed from `generation_`, so retiring early and again in the destructor raises the counter
// only once.
void Object::Retire() { *slot_ = generation_ + 1; }

const TypeInfo& Object::GetType() const {
  if (!type_) type_ = TypeInfo::Find(typeid(*this));
  if (!type_) throw Error("the class {} lacks its ENGINE_TYPE line", typeid(*this).name());
  return *type_;
}

std::string Object::Path() const {
  // Doesn't use GetType, which throws for an unregistered class, because error messages need a
  // path even then.
  const TypeInfo* type = TypeInfo::Find(typeid(*this));
  return type ? std::string(type->name) : typeid(*this).name();
}

void ThrowEmptyRef(bool wasDestroyed) {
  throw Error("used a reference that {}", wasDestroyed ? "points at something destroyed" : "is not set");
}

void LogFailure(const Object* culprit, const std::exception& failure) {
  LogError("{}: {}", culprit ? culprit->Path() : "(destroyed)", failure.what());
}

}  // namespace Engine
