/*
 * Applies body, leg, joint and hat choices to a spider's renderers and hats. Each choice is an
 * index into a palette, and two paths lead to the visible result: the setters and Wear only show
 * an index, while Adopt also stores it as the spider's own. Step, RandomizeAllColors and
 * DefaultColors all go through Adopt; Refresh goes the other way and shows what is stored, undoing
 * anything that was merely tried on. Loading the saved indices changes nothing visible until
 * Refresh runs.
 */
#include "game/spider/spider_customization.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/color_palette.h"
#include "game/wardrobe/hat.h"

namespace Scripts::Spider {
namespace {

using Choice = SpiderCustomization::Choice;

/// A hat comes before its colours, which it would otherwise overwrite.
constexpr Choice kLook[] = {Choice::Body, Choice::Leg,       Choice::Joint,
                            Choice::Hat,  Choice::HatColor1, Choice::HatColor2};

// The choice and the step are template arguments, so the lambda captures nothing and each
// registered operation gets a function of its own.
template <Choice kChoice, int kBy>
auto Stepper() {
  return [](SpiderCustomization& self) { self.Step(kChoice, kBy); };
}

// Captures which index to read, not its value, so the property follows later changes to the index.
auto ColorOf(int SpiderCustomization::*index) {
  return [index](SpiderCustomization& self) { return self.colorPalette->ColorAt(self.*index); };
}

}  // namespace

ENGINE_TYPE(SpiderCustomization);

void SpiderCustomization::Describe(Type<SpiderCustomization>& type) {
  using Self = SpiderCustomization;
  type.Field("bodyMovement", &Self::bodyMovement)
      .Field("colorPalette", &Self::colorPalette)
      .Field("hatPalette", &Self::hatPalette)
      .Field("bow", &Self::bow)
      .Field("bowChance", &Self::bowChance)
      .Field("bodies", &Self::bodies)
      .Field("legs", &Self::legs)
      .Field("joints", &Self::joints)
      .Field("eyes", &Self::eyes)
      .Field("hatContainers", &Self::hatContainers)
      .Field("arachnophobiaMeshRenderer", &Self::arachnophobiaMeshRenderer)
      .Field("defaultBodyColorIndex", &Self::defaultBodyColorIndex)
      .Field("defaultLegColorIndex", &Self::defaultLegColorIndex)
      .Field("defaultJointColorIndex", &Self::defaultJointColorIndex)
      .Field("defaultHatIndex", &Self::defaultHatIndex)
      .Field("defaultHatColor1Index", &Self::defaultHatColor1Index)
      .Field("defaultHatColor2Index", &Self::defaultHatColor2Index)
      .Property("defaultBodyColor", ColorOf(&Self::defaultBodyColorIndex))
      .Property("defaultLegColor", ColorOf(&Self::defaultLegColorIndex))
      .Property("defaultJointColor", ColorOf(&Self::defaultJointColorIndex))
      .Property("defaultHatColor1", ColorOf(&Self::defaultHatColor1Index))
      .Property("defaultHatColor2", ColorOf(&Self::defaultHatColor2Index))
      .Property("defaultHat",
                [](Self& self) { return self.hatPalette->At(self.defaultHatIndex).DisplayName(); })
      .Property("activeHat", &Self::activeHat_)
      .Operation("NextBodyColor", Stepper<Choice::Body, 1>())
      .Operation("PreviousBodyColor", Stepper<Choice::Body, -1>())
      .Operation("NextLegColor", Stepper<Choice::Leg, 1>())
      .Operation("PreviousLegColor", Stepper<Choice::Leg, -1>())
      .Operation("NextJointColor", Stepper<Choice::Joint, 1>())
      .Operation("PreviousJointColor", Stepper<Choice::Joint, -1>())
      .Operation("NextHat", Stepper<Choice::Hat, 1>())
      .Operation("PreviousHat", Stepper<Choice::Hat, -1>())
      .Operation("NextHatColor1", Stepper<Choice::HatColor1, 1>())
      .Operation("PreviousHatColor1", Stepper<Choice::HatColor1, -1>())
      .Operation("NextHatColor2", Stepper<Choice::HatColor2, 1>())
      .Operation("PreviousHatColor2", Stepper<Choice::HatColor2, -1>())
      .Operation("LoadDefaultIndices", &Self::LoadDefaultIndices)
      .Operation("Refresh", &Self::Refresh)
      .Operation("SetBodyColor", &Self::SetBodyColor)
      .Operation("SetLegColor", &Self::SetLegColor)
      .Operation("SetJointColor", &Self::SetJointColor)
      .Operation("SetHatColor1", &Self::SetHatColor1)
      .Operation("SetHatColor2", &Self::SetHatColor2)
      .Operation("ChangeHat", &Self::ChangeHat)
      .Operation("EnableHat", &Self::EnableHat)
      .Operation("RandomizeBow", &Self::RandomizeBow)
      .Operation("MakeVisible", &Self::MakeVisible)
      .Operation("MakeInvisible", &Self::MakeInvisible)
      .Operation("RandomizeAllColors", &Self::RandomizeAllColors)
      .Operation("DefaultColors", &Self::DefaultColors);
}

// The saved look belongs to the player alone; other spiders wear the indices set on the component.
// Loading has to come before Refresh, or the player would start in those too.
void SpiderCustomization::OnStart() {
  if (bodyMovement->IsPlayer()) LoadDefaultIndices();
  Refresh();
}

// Returns a reference, so that the same switch serves both reading and storing. A choice without
// an index throws.
int& SpiderCustomization::OwnIndex(Choice choice) {
  switch (choice) {
    case Choice::Body:
      return defaultBodyColorIndex;
    case Choice::Leg:
      return defaultLegColorIndex;
    case Choice::Joint:
      return defaultJointColorIndex;
    case Choice::Hat:
      return defaultHatIndex;
    case Choice::HatColor1:
      return defaultHatColor1Index;
    case Choice::HatColor2:
      return defaultHatColor2Index;
    default:
      throw std::out_of_range("choice");
  }
}

// Both hat colours count in the colour palette, like the body parts; only the hat itself has a
// palette of its own.
int SpiderCustomization::PaletteSize(Choice choice) const {
  return choice == Choice::Hat ? hatPalette->Count() : colorPalette->Count();
}

void SpiderCustomization::LoadDefaultIndices() {
  for (const Choice choice : kLook)
    OwnIndex(choice) = Wardrobe::LoadChoice(choice, OwnIndex(choice), PaletteSize(choice));
}

// The order of kLook matters here: ChangeHat paints the hat in its own two colours, and the two
// entries after it then put the stored ones on top.
void SpiderCustomization::Refresh() {
  for (const Choice choice : kLook) Wear(choice, OwnIndex(choice));
}

void SpiderCustomization::Wear(Choice choice, int index) {
  switch (choice) {
    case Choice::Body:
      return SetBodyColor(index);
    case Choice::Leg:
      return SetLegColor(index);
    case Choice::Joint:
      return SetJointColor(index);
    case Choice::Hat:
      return ChangeHat(index);
    case Choice::HatColor1:
      return SetHatColor1(index);
    case Choice::HatColor2:
      return SetHatColor2(index);
    default:
      throw std::out_of_range("choice");
  }
}

// The renderers share the palette's material itself, whereas the ball that can stand in for the
// spider has one material for all parts and only gets colours copied into it.
void SpiderCustomization::Paint(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& ballPart,
                                int colorIndex) {
  const std::shared_ptr<Material>& material = colorPalette->MaterialAt(colorIndex);
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetSharedMaterial(material);
  if (!arachnophobiaMeshRenderer) return;
  Material& ball = arachnophobiaMeshRenderer->OwnMaterial();
  // The prefix picks the part: "_Body" gives "_BodyColorShadow" and "_BodyColorLight". The names
  // must match the properties of the ball's material.
  ball.SetColor(ballPart + "ColorShadow", material->GetColor("_ColorShadow"));
  ball.SetColor(ballPart + "ColorLight", material->GetColor("_ColorLight"));
}

void SpiderCustomization::PaintHats(int slot, int colorIndex) {
  // Hidden hats too: the camera may be close, or the ball may stand in for the body.
  for (const Ref<Transform>& container : hatContainers) {
    for (Hat* hat : container->Owner().GetAllInChildren<Hat>(Search::All)) hat->SetHatColor(slot, colorIndex);
  }
}

// Shows the hat without touching the stored indices; Adopt does that separately.
void SpiderCustomization::ChangeHat(int hatIndex) {
  const Hat& hat = hatPalette->At(hatIndex);
  for (const Ref<Transform>& container : hatContainers) {
    // Walks over a copy, because destroying a child changes the container's list. The old hats
    // have to go at once, or the painting below would still find them.
    for (const Transform* old : std::vector(container->Children())) DestroyNow(&old->Owner());
    // With several containers, the hat in the last one ends up as the active hat.
    activeHat_ = hat.PutOn(*container);
  }
  SetHatColor1(hat.DefaultColor1Index());
  SetHatColor2(hat.DefaultColor2Index());
}

void SpiderCustomization::EnableHat(bool value) {
  for (const Ref<Transform>& container : hatContainers) container->Owner().SetActive(value);
}

// The player's and the wardrobe's spider lose the bow without a random draw. For others each call
// draws afresh, so a bow can come or go when this is called again.
void SpiderCustomization::RandomizeBow() {
  if (!bow) return;
  const bool isOwn = bodyMovement->IsPlayer() || bodyMovement->IsWardrobeSpider();
  bow->SetActive(!isOwn && Random::Shared().Unit() < bowChance);
}

// Leaves hat containers, bow and ball alone; hats are switched through EnableHat.
void SpiderCustomization::SetVisible(bool visible) {
  for (const auto* renderers : {&bodies, &legs, &joints}) {
    for (const Ref<MeshRenderer>& renderer : *renderers) renderer->Owner().SetActive(visible);
  }
  for (const Ref<SceneObject>& eye : eyes) eye->SetActive(visible);
}

// Wearing comes first, so a choice that Wear rejects throws before anything is stored.
void SpiderCustomization::Adopt(Choice choice, int index) {
  Wear(choice, index);
  OwnIndex(choice) = index;
  if (choice != Choice::Hat) return;
  // ChangeHat has just painted these two colours. Storing them as well keeps the indices in line
  // with what is shown; otherwise the next Refresh would put the previous hat's colours on the new
  // hat.
  defaultHatColor1Index = hatPalette->At(index).DefaultColor1Index();
  defaultHatColor2Index = hatPalette->At(index).DefaultColor2Index();
}

// Counts from the stored index, not from what is being tried on: with 3 stored and 7 shown, a step
// of 1 starts from 3.
void SpiderCustomization::Step(Choice choice, int by) {
  Adopt(choice, Wardrobe::Cycled(OwnIndex(choice), by, PaletteSize(choice)));
}

// Adopting the hat sets both hat colours to its own, and the last two rounds of the loop then
// replace them with random ones. With the hat last, its colours would never be random.
void SpiderCustomization::RandomizeAllColors() {
  for (const Choice choice : kLook)
    Adopt(choice, Random::Shared().Index(static_cast<size_t>(PaletteSize(choice))));
}

// These match the initial values in the class. The hat colours need no lines of their own, as
// adopting a hat stores and shows its default pair.
void SpiderCustomization::DefaultColors() {
  Adopt(Choice::Body, 3);
  Adopt(Choice::Leg, 3);
  Adopt(Choice::Joint, 0);
  Adopt(Choice::Hat, 0);
}

}  // namespace Scripts::Spider
