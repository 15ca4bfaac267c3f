#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

/// A failure whose text is meant to be read by a person.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> text, Args&&... args)
      : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

}  // namespace Engine
