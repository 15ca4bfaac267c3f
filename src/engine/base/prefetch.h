#pragma once

#include <cstddef>

namespace Engine {

/// Starts to load an object that is about to be used. Null does no harm. A pass over the thousands of pieces
/// of a large web otherwise spends most of its time waiting for memory, one piece after the other.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object, size_t bytes = sizeof(T)) {
  constexpr size_t kLine = 64;
  if (!object) return;
  for (size_t offset = 0; offset < bytes; offset += kLine) {
    __builtin_prefetch(reinterpret_cast<const char*>(object) + offset);
  }
  __builtin_prefetch(reinterpret_cast<const char*>(object) + bytes - 1);
}

/// How many places ahead in a list to prefetch an item, what it points at, and what that points at.
inline constexpr size_t kFarAhead = 9, kAhead = 6, kJustAhead = 3;

/// The pointer or handle at this place of a list, as a pointer; null past its end.
template <class List>
auto Peek(const List& list, size_t index) -> decltype(&*list[0]) {
  if (index >= list.size()) return nullptr;
  return list[index];
}

}  // namespace Engine
