/*
 * Binds the fields of actors and dialogue books to their names in the data, and checks a book's
 * conversations once it is loaded, so that a bad label shows up then and not in play.
 */
#include "engine/dialogue/dialogue_book.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {

void Actor::Describe(Type<Actor>& type) {
  type.Field("name", &Actor::name)
      .Field("displayName", &Actor::displayName)
      .Field("isPlayer", &Actor::isPlayer)
      .Field("script", &Actor::script)
      .Field("fields", &Actor::fields);
}

const std::string* Actor::FindField(const std::string& field) const {
  const auto found = fields.find(field);
  return found != fields.end() ? &found->second : nullptr;
}

ENGINE_TYPE(DialogueBook);

void DialogueBook::Describe(Type<DialogueBook>& type) {
  type.Field("actors", &DialogueBook::actors)
      .Field("variables", &DialogueBook::variables)
      .Field("quests", &DialogueBook::quests)
      .Field("conversations", &DialogueBook::conversations)
      .ListField("conversations");
}

void DialogueBook::OnLoaded() {
  for (const Conversation& conversation : conversations) {
    try {
      // The steps are dropped; laying them out is what throws for a repeated or unknown label.
      conversation.Steps();
    } catch (const Error& failure) {
      // The message from Steps names just the entry, so the title is put before it.
      throw Error("conversation \"{}\", {}", conversation.title, failure.what());
    }
  }
}

}  // namespace Engine
