/*
 * Runs coroutines a slice at a time: Start takes one to its first wait, ResumeAfterFrame continues
 * those that are due, and Sweep frees those that have ended. A null owner marks the end, so
 * stopping leaves the coroutine's memory alone until Sweep. A sequence can therefore stop itself,
 * or another, while it runs.
 */
#include "engine/scene/sequence_runner.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

double ClockFor(const Wait& wait) {
  return wait.what == Wait::For::ScaledTime ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

SequenceId SequenceRunner::Start(Component& owner, Sequence sequence) {
  const SequenceId id{++lastId_};
  // Entries are held by pointer, so this reference and the address kept in the promise outlast a
  // growth of the vector when the sequence starts others.
  Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(Entry{id, owner, std::move(sequence)}));
  entry.sequence.handle_.promise().progress = &entry.progress;
  entry.progress.innermost = entry.sequence.handle_;
  Resume(entry);
  return id;
}

void SequenceRunner::Stop(SequenceId id) {
  for (auto& entry : entries_) {
    if (entry->id == id) entry->owner = nullptr;
  }
}

void SequenceRunner::StopAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry->owner.Get() == &owner) entry->owner = nullptr;
  }
}

bool SequenceRunner::IsRunning(SequenceId id) const {
  return std::ranges::any_of(entries_, [id](const auto& entry) { return entry->id == id && entry->owner; });
}

void SequenceRunner::ResumeAfterFrame() {
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (IsDue(*entries_[i])) Resume(*entries_[i]);
  }
}

void SequenceRunner::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
}

void SequenceRunner::Resume(Entry& entry) {
  // A finished inner sequence hands control to its caller, so this one call runs on to the next
  // wait or the outermost end.
  entry.progress.innermost.resume();
  entry.waitingSinceFrame = Time::FrameCount();
  entry.wakeTime = ClockFor(entry.progress.wait) + entry.progress.wait.seconds;
  if (!entry.sequence.handle_.done()) return;

  if (const std::exception_ptr failure = entry.sequence.handle_.promise().failure) {
    Guarded(entry.owner, [&] { std::rethrow_exception(failure); });
  }
  entry.owner = nullptr;
}

bool SequenceRunner::IsDue(const Entry& entry) {
  constexpr double kRounding = 1e-6;  // Six frames of 1/60 s must make 0.1 s.
  const Wait& wait = entry.progress.wait;
  // The frame test makes a wait of zero seconds last until the next frame.
  return entry.owner && entry.waitingSinceFrame < Time::FrameCount() &&
         ClockFor(wait) + kRounding >= entry.wakeTime;
}

}  // namespace Engine
