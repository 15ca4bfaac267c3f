/*
 * Converts a text in two languages from and to a content value, taking a plain string as a list
 * with just the English text.
 */
#include "engine/dialogue/translations.h"

#include "engine/scene/convert.h"

namespace Engine {

void Translations::ReadFrom(const Value& value) {
  const auto* plain = value.If<std::string>();
  const auto texts = plain ? std::vector{*plain} : FromValue<std::vector<std::string>>(value);
  if (texts.empty() || texts.size() > 2) value.Mismatch("an English text and its German one");
  english = texts[0];
  german = texts.size() > 1 ? texts[1] : "";
}

// Writes both texts even if the German one is empty, which ReadFrom reads back as the same pair.
Value Translations::ToValue() const { return Engine::ToValue(std::vector{english, german}); }

}  // namespace Engine
