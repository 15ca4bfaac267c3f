#include "engine/storage/salvage.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// Past the closing quote of the string that opens at `at`. A raw line end never stands inside a string,
/// so a string cut short takes no other line with it.
size_t StringEnd(std::string_view text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    } else if (text[i] == '\n' || text[i] == '\r') {
      return kNone;
    }
  }
  return kNone;
}

size_t SkipSpace(std::string_view text, size_t at, std::string_view space = " \t\r\n") {
  const size_t found = text.find_first_not_of(space, at);
  return found == kNone ? text.size() : found;
}

nlohmann::json Read(std::string_view text, size_t from, size_t to) {
  return nlohmann::json::parse(text.begin() + from, text.begin() + to, nullptr, false);
}

/// Past the member `"key": value` that starts at `at`, or kNone when it doesn't read whole.
size_t Member(std::string_view text, size_t at,
              const std::function<void(std::string, nlohmann::json)>& member) {
  const size_t keyEnd = StringEnd(text, at);
  if (keyEnd == kNone) return kNone;
  nlohmann::json key = Read(text, at, keyEnd);
  size_t next = SkipSpace(text, keyEnd);
  if (!key.is_string() || next == text.size() || text[next] != ':') return kNone;
  next = SkipSpace(text, next + 1);
  const size_t valueEnd = JsonValueEnd(text, next);
  if (valueEnd == kNone) return kNone;
  nlohmann::json value = Read(text, next, valueEnd);
  // What follows must end the member, or the value may be the start of something garbled.
  const size_t after = SkipSpace(text, valueEnd, " \t\r");
  if (value.is_discarded() || (after < text.size() && std::string_view(",}\n").find(text[after]) == kNone)) {
    return kNone;
  }
  member(key.get<std::string>(), std::move(value));
  return valueEnd;
}

}  // namespace

size_t JsonValueEnd(std::string_view text, size_t at) {
  if (at >= text.size()) return kNone;
  if (text[at] == '"') return StringEnd(text, at);
  if (text[at] == '{' || text[at] == '[') {
    // Only a flat list or object, so that no attempt looks further than the next bracket.
    const char close = text[at] == '{' ? '}' : ']';
    for (size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '"') {
        i = StringEnd(text, i);
        if (i == kNone) return kNone;
        --i;
      } else if (std::string_view("{}[]").find(text[i]) != kNone) {
        return text[i] == close ? i + 1 : kNone;
      }
    }
    return kNone;
  }
  const size_t end = text.find_first_of(" \t\r\n,}]", at);
  return end == at ? kNone : end;
}

void SalvageMembers(std::string_view text, const std::function<void(std::string, nlohmann::json)>& member) {
  size_t at = text.find('{');
  at = at == kNone ? 0 : at + 1;
  while ((at = text.find('"', at)) != kNone) {
    const size_t end = Member(text, at, member);
    if (end != kNone) {
      at = end;
      continue;
    }
    // The next member starts after a comma or on a line of its own.
    at = text.find_first_of(",\n\r", at + 1);
    if (at == kNone) return;
  }
}

}  // namespace Engine
