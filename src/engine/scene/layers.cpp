/*
 * Keeps one list of layer names, where a name's index is its layer number, and reads layer masks
 * from content through it.
 */
#include "engine/scene/layers.h"

#include "engine/base/error.h"
#include "engine/scene/convert.h"

namespace Engine {
namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void Layers::Define(std::vector<std::string> names) {
  if (names.empty() || names.size() > kCount) throw Error("there must be 1 to {} layers", kCount);
  Names() = std::move(names);
}

int Layers::Named(std::string_view name) {
  // Of duplicate names the first wins, so a later one can't be reached by name.
  const auto found = std::ranges::find(Names(), name);
  if (found == Names().end()) throw Error("there is no layer \"{}\"", name);
  return static_cast<int>(found - Names().begin());
}

std::string_view Layers::NameOf(int layer) {
  // The cast turns a negative layer into a huge number, which fails the range test. The view
  // points into the list and doesn't outlast the next Define.
  return static_cast<size_t>(layer) < Names().size() ? std::string_view(Names()[layer]) : "";
}

void LayerMask::ReadFrom(const Value& value) {
  if (const auto* name = value.If<std::string>()) {
    *this = *name == "Everything" ? Everything() : Of(Layers::Named(*name));
  } else if (value.If<double>()) {
    ReadValue(value, bits);
  } else if (const Value* except = value.AsTable().Find("except")) {
    *this = ~FromValue<LayerMask>(*except);
  } else {
    bits = 0;
    // Layers 0 and 2 give 1 | 4 = 5.
    for (const Value& item : Detail::ReadList(value)) bits |= FromValue<LayerMask>(item).bits;
  }
}

Value LayerMask::ToValue() const { return static_cast<double>(bits); }

}  // namespace Engine
