#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Where the JSON number that starts at `at` ends, or npos when none starts there.
size_t JsonNumberEnd(std::string_view text, size_t at);

/// True when the text is one sound JSON value. A number may be of any size or precision, since a store keeps
/// a number that it doesn't read as the text it was written as.
bool IsJsonValue(std::string_view text);

/// Whether the lists and objects of a JSON text, strings aside, nest deeper than any text that the game
/// reads: far deeper than anything it writes, and shallow enough for the JSON library, which follows each
/// level on the stack. Such a text counts as damaged.
bool NestsTooDeep(std::string_view text);

/// The value of a JSON number, or none for other text and for a number beyond what a double holds.
std::optional<double> JsonNumber(std::string_view text);

}  // namespace Engine
