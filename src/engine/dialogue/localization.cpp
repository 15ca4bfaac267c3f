/*
 * Merges the rows of the text tables into one map from field name to English and German text, and
 * looks texts up there by the current language. The language is loaded from the preferences on
 * construction and saved at each change, after which languageChanged lets subscribers fetch their
 * texts again.
 */
#include "engine/dialogue/localization.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/storage/stores.h"

namespace Engine {
namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

ENGINE_TYPE(TextTable);
ENGINE_TYPE(Localization);

void TextTable::Describe(Type<TextTable>& type) { type.Field("rows", &TextTable::rows).ListField("rows"); }

void TextTable::OnLoaded() {
  for (size_t i = 0; i < rows.size(); ++i) {
    // AddTables counts on this check when it takes the last two texts of a row. The message
    // numbers rows from 1.
    if (rows[i].size() != 2 && rows[i].size() != 3) throw Error("row {} needs two or three texts", i + 1);
  }
}

void Localization::Describe(Type<Localization>& type) {
  type.Field("tables", &Localization::Tables, &Localization::AddTables)
      .Property("Language", &Localization::Language, &Localization::SetLanguage)
      .Operation("Has", &Localization::Has)
      .Operation("Text", [](Localization& self, const std::string& field) { return self.Text(field); });
}

Localization& Localization::Get() { return World::Current().Get<Localization>(); }

Localization::Localization()
    : language_(World::Current().Get<Preferences>().Load(kLanguageKey, std::string())) {}

void Localization::AddTables(const std::vector<std::shared_ptr<TextTable>>& tables) {
  for (const auto& table : tables) {
    tables_.push_back(table);
    for (const auto& row : table->rows) {
      // Counting from the end fits both kinds of row. { "Yes", "Ja" } gives the field "Yes" with
      // "Yes" and "Ja"; { "Greeting", "Hello", "Hallo" } gives "Greeting" with "Hello" and
      // "Hallo".
      const Translations text{row[row.size() - 2], row.back()};
      // try_emplace leaves an existing entry alone and returns it, so an exact duplicate passes
      // silently.
      if (texts_.try_emplace(row.front(), text).first->second != text) {
        LogWarning("The text tables disagree about \"{}\".", row.front());
      }
    }
  }
}

void Localization::SetLanguage(const std::string& code) {
  if (code == language_) return;
  // Stored before the event is raised, because handlers read the new language through Text.
  language_ = code;
  World::Current().Get<Preferences>().Save(kLanguageKey, code);
  languageChanged.Raise();
}

std::string Localization::Text(std::string_view field, bool german) const {
  const auto found = texts_.find(field);
  return found != texts_.end() ? found->second.In(german ? Translations::kGerman : "") : std::string(field);
}

}  // namespace Engine
