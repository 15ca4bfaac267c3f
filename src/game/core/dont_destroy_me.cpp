#include "game/core/dont_destroy_me.h"

#include "engine/scene/type.h"

namespace Scripts::General {

ENGINE_TYPE(DontDestroyMe);

void DontDestroyMe::Describe(Type<DontDestroyMe>& type) {
  type.Operation("ResetParent", &DontDestroyMe::ResetParent);
}

void DontDestroyMe::RescueFrom(const SceneObject& holder) {
  for (DontDestroyMe* rider : holder.GetAllInChildren<DontDestroyMe>(Search::All)) {
    // One that was never active has not left its first parent.
    if (rider->IsCreated()) rider->ResetParent();
  }
}

void DontDestroyMe::OnCreate() { initialParent_ = GetTransform().Parent(); }

void DontDestroyMe::ResetParent() { GetTransform().SetParent(initialParent_); }

}  // namespace Scripts::General
