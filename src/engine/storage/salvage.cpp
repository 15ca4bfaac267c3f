#include "engine/storage/salvage.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_text.h"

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
size_t Member(std::string_view text, size_t at, const MemberReader& member, bool sound) {
  const size_t keyEnd = StringEnd(text, at);
  if (keyEnd == kNone) return kNone;
  nlohmann::json key = nlohmann::json::parse(text.begin() + at, text.begin() + keyEnd, nullptr, false);
  size_t next = SkipSpace(text, keyEnd);
  if (!key.is_string() || next == text.size() || text[next] != ':') return kNone;
  next = SkipSpace(text, next + 1);
  const size_t end = ValueEnd(text, next);
  if (end == kNone) return kNone;
  const std::string_view value = text.substr(next, end - next);
  // What follows must end the member, or the value may be the start of something garbled.
  const size_t after = SkipSpace(text, end, " \t\r");
  if ((!sound && !IsJsonValue(value)) ||
      (after < text.size() && std::string_view(",}\n").find(text[after]) == kNone)) {
    return kNone;
  }
  member(key.get<std::string>(), value);
  return end;
}

/// Past the next comma or line end that stands outside every list and object, or kNone at the end. A line
/// end also ends a string that is cut short, and a bracket that closes nothing is passed over.
size_t NextMember(std::string_view text, size_t at) {
  size_t depth = 0;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      size_t end = StringEnd(text, i);
      if (end == kNone) end = text.find_first_of("\r\n", i + 1);
      if (end == kNone) return kNone;
      i = end - 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      depth -= depth > 0;
    } else if ((c == ',' || c == '\n' || c == '\r') && depth == 0) {
      return i + 1;
    }
  }
  return kNone;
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

void ReadMembers(std::string_view text, const MemberReader& member, bool sound) {
  const size_t open = text.find('{');
  size_t at = open == kNone ? 0 : open + 1;
  while (at != kNone) {
    at = SkipSpace(text, at);
    if (at == text.size()) return;
    const size_t end = text[at] == '"' ? Member(text, at, member, sound) : kNone;
    at = end != kNone ? end : NextMember(text, at);
  }
}

}  // namespace Engine
