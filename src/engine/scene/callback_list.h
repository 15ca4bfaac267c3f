#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The running components that override one callback, in the order they were enabled.
/// Adding and removing take constant time, and are safe during a visit.
class CallbackList {
 public:
  explicit CallbackList(Callback callback) : slot_(static_cast<size_t>(callback)) {}

  void Add(Component& component) {
    component.listIndices_[slot_] = static_cast<int>(entries_.size());
    entries_.push_back(&component);
  }

  void Remove(Component& component) {
    const int index = std::exchange(component.listIndices_[slot_], -1);
    if (index < 0) return;
    entries_[static_cast<size_t>(index)] = nullptr;
    hasGaps_ = true;
  }

  bool IsEmpty() const { return entries_.empty(); }

  /// Those added meanwhile wait for the next visit.
  template <class Visitor>
  void Visit(Visitor&& visitor) {
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i]) visitor(*entries_[i]);
    }
    if (hasGaps_) CloseGaps();
  }

 private:
  void CloseGaps() {
    std::erase(entries_, nullptr);
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->listIndices_[slot_] = static_cast<int>(i);
    hasGaps_ = false;
  }

  std::vector<Component*> entries_;
  size_t slot_;
  bool hasGaps_ = false;
};

}  // namespace Engine
