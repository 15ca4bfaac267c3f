/*
 * Turns typed saves and loads into items of one `KeyValueFile`, which lies in the world's saves
 * folder, or stays in memory when that path is empty.
 */
#include "engine/storage/stores.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(SaveStore);
ENGINE_TYPE(Preferences);

Store::Store(std::string_view fileName)
    : file_(World::Current().Options().saves.empty() ? std::filesystem::path()
                                                     : World::Current().Options().saves / fileName) {}

void Store::Save(std::string_view key, float value) {
  // JSON has no number for infinity or NaN, so the key keeps what it held.
  if (!std::isfinite(value)) return;
  // By way of its shortest text, so that the file says 0.3 and not 0.30000001192092896.
  const std::string text = fmt::to_string(value);
  double readable = value;
  std::from_chars(text.data(), text.data() + text.size(), readable);
  file_.Set(key, readable);
}

std::optional<std::string> Store::LoadJson(std::string_view key) const {
  const KeyValueFile::Item* item = file_.Find(key);
  return item ? std::optional(KeyValueFile::JsonOf(*item)) : std::nullopt;
}

void Store::SaveMerged(std::string_view key, std::function<std::string(const std::string& stored)> merge) {
  file_.Update(key, [merge = std::move(merge)](const KeyValueFile::Item* stored) -> KeyValueFile::Item {
    const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
    // A stored string goes in bare, without its JSON quotes. `merge` can run several times for one
    // save, so its result must depend on its argument and not on how often it ran.
    return merge(text ? *text : stored ? KeyValueFile::JsonOf(*stored) : std::string());
  });
}

}  // namespace Engine
