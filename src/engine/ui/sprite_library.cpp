/*
 * Looks a name up among the stored drawings first, so a project's drawing takes precedence over a
 * control or an icon of that name, and otherwise builds one.
 */
#include "engine/ui/sprite_library.h"

#include "engine/scene/type.h"
#include "engine/ui/control_pictures.h"

namespace Engine {

ENGINE_TYPE(SpriteLibrary);

void SpriteLibrary::Describe(Type<SpriteLibrary>& type) { type.Field("drawings", &SpriteLibrary::drawings); }

std::shared_ptr<const Drawing> SpriteLibrary::Find(const std::string& name) {
  if (const auto known = drawings.find(name); known != drawings.end()) return known->second;
  Drawing drawing;
  if (const std::optional<Control> control = Control::Parse(name)) {
    drawing = PictureOf(*control);
  } else if (Fonts::Get().Icon(name)) {
    drawing.shapes.emplace_back().icon = name;
  } else {
    return nullptr;
  }
  // Stored, so later calls share the same drawing. Unknown names are not, and are tried anew each
  // time.
  return drawings[name] = std::make_shared<Drawing>(std::move(drawing));
}

}  // namespace Engine
