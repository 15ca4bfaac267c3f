#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/dialogue/conversation.h"
#include "engine/dialogue/quest_log.h"
#include "engine/scene/value.h"

namespace Engine {

struct Actor {
  static void Describe(Type<Actor>& type);

  /// Null when it has no such field.
  const std::string* FindField(const std::string& field) const;

  std::string name;
  Translations displayName;  ///< Empty: the name.
  bool isPlayer = false;
  std::string script;  ///< Runs before each of its lines.
  std::map<std::string, std::string> fields;
};

/// One file's share of the dialogue database. Names count across all books.
class DialogueBook : public Asset {
 public:
  static void Describe(Type<DialogueBook>& type);
  void OnLoaded() override;

  std::vector<Actor> actors;
  std::map<std::string, Value> variables;  ///< With their initial values.
  std::vector<Quest> quests;
  std::vector<Conversation> conversations;
};

}  // namespace Engine
