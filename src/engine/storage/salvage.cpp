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

/// Past the value that starts at `at`, lists and objects whole, or kNone when its brackets don't pair.
size_t ValueEnd(std::string_view text, size_t at) {
  if (at >= text.size() || (text[at] != '{' && text[at] != '[')) return JsonValueEnd(text, at);
  std::string closing;
  for (size_t i = at; i < text.size(); ++i) {
    if (text[i] == '"') {
      i = StringEnd(text, i);
      if (i == kNone) return kNone;
      --i;
    } else if (text[i] == '{' || text[i] == '[') {
      closing.push_back(text[i] == '{' ? '}' : ']');
    } else if (text[i] == '}' || text[i] == ']') {
      if (text[i] != closing.back()) return kNone;
      closing.pop_back();
      if (closing.empty()) return i + 1;
    }
  }
  return kNone;
}

/// Past the member `"key": value` that starts at `at`, or kNone when it doesn't read whole.
size_t Member(std::string_view text, size_t at, const MemberReader& member,
              size_t (*valueEnd)(std::string_view, size_t)) {
  const size_t keyEnd = StringEnd(text, at);
  if (keyEnd == kNone) return kNone;
  nlohmann::json key = nlohmann::json::parse(text.begin() + at, text.begin() + keyEnd, nullptr, false);
  size_t next = SkipSpace(text, keyEnd);
  if (!key.is_string() || next == text.size() || text[next] != ':') return kNone;
  next = SkipSpace(text, next + 1);
  const size_t end = valueEnd(text, next);
  if (end == kNone) return kNone;
  const std::string_view value = text.substr(next, end - next);
  // What follows must end the member, or the value may be the start of something garbled.
  const size_t after = SkipSpace(text, end, " \t\r");
  if (!nlohmann::json::accept(value.begin(), value.end()) ||
      (after < text.size() && std::string_view(",}\n").find(text[after]) == kNone)) {
    return kNone;
  }
  member(key.get<std::string>(), value);
  return end;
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

void ReadMembers(std::string_view text, const MemberReader& member) {
  const size_t open = text.find('{');
  size_t at = open == kNone ? kNone : open + 1;
  while (at != kNone) {
    at = SkipSpace(text, at, " \t\r\n,");
    if (at == text.size() || text[at] != '"') return;
    at = Member(text, at, member, ValueEnd);
  }
}

void SalvageMembers(std::string_view text, const MemberReader& member) {
  size_t at = text.find('{');
  at = at == kNone ? 0 : at + 1;
  while ((at = text.find('"', at)) != kNone) {
    const size_t end = Member(text, at, member, JsonValueEnd);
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
