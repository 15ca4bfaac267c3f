#include "engine/storage/json_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

namespace Engine {
namespace {

constexpr size_t kNone = std::string_view::npos;
/// Levels of lists and objects. The game writes three; the JSON library overflows a thread's stack at some
/// tens of thousands.
constexpr size_t kDeepestNesting = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t DigitsEnd(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

/// True when the text from `at` to `end` is a token of its own, which the parser never reads with the text
/// beside it; so that a 0 in its place reads the same.
bool StandsAlone(std::string_view text, size_t at, size_t end) {
  return (at == 0 || std::string_view("[{,: \t\r\n").find(text[at - 1]) != kNone) &&
         (end == text.size() || std::string_view("]}, \t\r\n").find(text[end]) != kNone);
}

/// At the closing quote of the string that opens at `at`, or at the end of a text that cuts it short.
size_t StringClose(std::string_view text, size_t at) {
  size_t i = at + 1;
  for (; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
  return i;
}

}  // namespace

size_t JsonNumberEnd(std::string_view text, size_t at) {
  size_t i = at < text.size() && text[at] == '-' ? at + 1 : at;
  if (i >= text.size() || !IsDigit(text[i])) return kNone;
  i = text[i] == '0' ? i + 1 : DigitsEnd(text, i);
  if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) i = DigitsEnd(text, i + 1);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) i = DigitsEnd(text, exponent);
  }
  return i;
}

// The parser refuses a number that overflows a double, so each number that stands alone is read as a plain 0
// by it; the rest of the grammar is the parser's own. Strings are passed over whole, for digits inside them.
// The parser takes a zero byte for the end, which JSON never holds, not even in a string.
bool IsJsonValue(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  std::string plain(text);
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == '"') {
      i = StringClose(plain, i);
    } else if (const size_t end = JsonNumberEnd(text, i); end != kNone && StandsAlone(text, i, end)) {
      plain.replace(i, end - i, "0" + std::string(end - i - 1, ' '));
      i = end - 1;
    }
  }
  return nlohmann::json::accept(plain);
}

bool NestsTooDeep(std::string_view text) {
  size_t depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      i = StringClose(text, i);
    } else if (text[i] == '{' || text[i] == '[') {
      if (++depth > kDeepestNesting) return true;
    } else if (text[i] == '}' || text[i] == ']') {
      depth -= depth > 0;
    }
  }
  return false;
}

std::optional<double> JsonNumber(std::string_view text) {
  if (JsonNumberEnd(text, 0) != text.size()) return {};
  double value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace Engine
