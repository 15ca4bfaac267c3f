#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Owns every started sequence, and resumes each when its wait is over.
class SequenceRunner {
 public:
  SequenceId Start(Component& owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAll(const Component& owner);
  bool IsRunning(SequenceId id) const;

  void ResumeAfterFrame();
  /// Frees those that have ended. No sequence may be on the call stack.
  void Sweep();

 private:
  struct Entry {
    SequenceId id;
    Ref<Component> owner;  ///< Null once it has ended.
    Sequence sequence;
    Sequence::Progress progress;
    uint64_t waitingSinceFrame = 0;
    double wakeTime = 0;
  };

  static void Resume(Entry& entry);
  static bool IsDue(const Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t lastId_ = 0;
};

}  // namespace Engine
