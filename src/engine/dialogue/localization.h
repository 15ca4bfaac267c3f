#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogue/translations.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "engine/scene/service.h"

namespace Engine {

/// Texts by field name. A row is `{ "Field", "English", "Deutsch" }`, or `{ "English", "Deutsch" }`
/// when the English text is its own field name.
class TextTable : public Asset {
 public:
  static void Describe(Type<TextTable>& type);
  void OnLoaded() override;

  std::vector<std::vector<std::string>> rows;
};

/// The current language, which it remembers between runs, and the texts of all text tables.
class Localization : public Service {
 public:
  static void Describe(Type<Localization>& type);
  static Localization& Get();

  Localization();

  /// Where two tables disagree about a field the first holds, with a warning.
  void AddTables(const std::vector<std::shared_ptr<TextTable>>& tables);
  const std::vector<std::shared_ptr<TextTable>>& Tables() const { return tables_; }

  /// A code such as "de"; empty for English.
  const std::string& Language() const { return language_; }
  void SetLanguage(const std::string& code);

  bool Has(std::string_view field) const { return texts_.contains(field); }
  /// In the current language. A field that no table holds reads as its own name.
  std::string Text(std::string_view field) const { return Text(field, language_ == Translations::kGerman); }
  /// From the German column or from the English one, whatever the current language.
  std::string Text(std::string_view field, bool german) const;

  Event<> languageChanged;

 private:
  std::vector<std::shared_ptr<TextTable>> tables_;
  std::map<std::string, Translations, std::less<>> texts_;
  std::string language_;
};

}  // namespace Engine
