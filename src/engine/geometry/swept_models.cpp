// The model makers that sweep a cross-section about the y axis or along a path.
#include "engine/geometry/model.h"
#include "engine/geometry/sweeps.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

/// `{ radius, height }` or `{ radius, height, colour }`; a colour holds until the next one.
struct ProfileEntry {
  // Two items leave `color` unset, which `LatheMesh::Shape` reads as "keep the colour of the point
  // before".
  void ReadFrom(const Value& value) {
    const std::vector<Value>& items = value.AsTable().items;
    if (items.size() != 2 && items.size() != 3) value.Mismatch("a radius, a height and perhaps a colour");
    place = {FromValue<float>(items[0]), FromValue<float>(items[1])};
    if (items.size() == 3) color = FromValue<Color>(items[2]);
  }
  Value ToValue() const { return place; }

  Vec2 place;
  std::optional<Color> color;
};

/// One number or a list of them.
struct Radii {
  void ReadFrom(const Value& value) {
    // A bare number becomes a list of one: `radius = 0.3` reads as `{ 0.3 }`. Any other value has
    // to convert as a list of numbers.
    values = value.If<double>() ? std::vector{FromValue<float>(value)} : FromValue<std::vector<float>>(value);
    if (values.empty()) value.Mismatch("at least one radius");
  }
  Value ToValue() const { return Engine::ToValue(values); }

  std::vector<float> values{0.5f};
};

}  // namespace

// Holds the fields that shape the cross-section and checks their ranges at load. Subclasses build
// their mesh in `Shape` and take the section from `CrossSection`, each passing the number of sides
// it wants when the data names none.
class SweptModel : public Model {
 public:
  static void Describe(Type<SweptModel>& type) {
    type.Inherit<Model>()
        .Field("sides", &SweptModel::sides)
        .Field("ribs", &SweptModel::ribs)
        .Field("ribDepth", &SweptModel::ribDepth);
  }

  // Unset means that `CrossSection` chooses, so test for a value before reading it.
  std::optional<int> sides;
  int ribs = 0;
  float ribDepth = 0.08f;  ///< Share of the radius.

 protected:
  // The subclasses here that override this call it first, so the section is checked before their
  // own fields.
  void OnLoaded() override {
    Model::OnLoaded();
    // An unset value is checked as 3, the lower limit, and so passes.
    Require("sides", sides.value_or(3), 3, 256);
    Require("ribs", ribs, 0, 64);
  }
  Section CrossSection(int usualSides) const {
    // Sides given in the data win, even with ribs. Otherwise each rib gets three sides, so 10 ribs
    // make 30 sides and the limit of 64 ribs makes 192, still below the 256 allowed above. Without
    // ribs the caller's number holds.
    return {sides.value_or(ribs > 0 ? ribs * 3 : usualSides), ribs, ribDepth};
  }
};

class LatheMesh : public SweptModel {
 public:
  static void Describe(Type<LatheMesh>& type) {
    type.Inherit<SweptModel>()
        .Field("profile", &LatheMesh::profile_)
        .ListField("profile")
        .Field("smooth", &LatheMesh::smooth_);
  }

 private:
  void OnLoaded() override {
    SweptModel::OnLoaded();
    // One point spans nothing, so a profile needs two.
    Require("points of the profile", profile_.size(), 2, 256);
    Require("smooth", smooth_, 1, 16);
  }
  MeshData Shape() const override {
    std::vector<ProfilePoint> points;
    Color current;
    for (const ProfileEntry& entry : profile_) {
      // Carries the last colour given forward: entries with no colour, red, no colour come out as
      // default, red, red.
      current = entry.color.value_or(current);
      points.push_back({entry.place, current.ToVec4()});
    }
    return MakeLathe(points, CrossSection(16), smooth_);
  }

  std::vector<ProfileEntry> profile_;
  int smooth_ = 1;
};
ENGINE_TYPE(LatheMesh);

/// Centred and upright; a `topRadius` of 0 makes a cone.
class CylinderMesh : public SweptModel {
 public:
  static void Describe(Type<CylinderMesh>& type) {
    type.Inherit<SweptModel>()
        .Field("radius", &CylinderMesh::radius)
        .Field("topRadius", &CylinderMesh::topRadius)
        .Field("height", &CylinderMesh::height)
        .Field("round", &CylinderMesh::round);
  }

  float radius = 0.5f;
  std::optional<float> topRadius;
  float height = 2;
  float round = 0;  ///< Of the two rims.

 private:
  MeshData Shape() const override {
    // Limiting `r` to half the height keeps the rims from crossing: with a height of 2 and a
    // `round` of 3, `r` is 1 and both curves meet at mid-height.
    const float upper = topRadius.value_or(radius), half = height / 2, r = std::min(round, half);
    // The extra points keep the rims' shading from spreading over the flat faces.
    std::vector<Vec2> places{{0, -half}, {radius - r, -half}};
    // Repeats the cap's last point, which creases the shading there, then adds one point partway
    // round the rim. With radius 0.5, height 2 and `round` 0.1 that is (0.4, -1), then (0.47,
    // -0.97).
    if (r > 0) places.insert(places.end(), {{radius - r, -half}, {radius - r * 0.3f, r * 0.3f - half}});
    // The side wall. When `r` is 0 its ends coincide with the cap points before and after it, and
    // these doubled points make the sharp edges of a plain cylinder.
    places.insert(places.end(), {{radius, r - half}, {upper, half - r}});
    if (r > 0) places.insert(places.end(), {{upper - r * 0.3f, half - r * 0.3f}, {upper - r, half}});
    // Mirrors the bottom: the rim's last point comes again to start the flat top, and the profile
    // closes on the axis.
    places.insert(places.end(), {{upper - r, half}, {0, half}});
    std::vector<ProfilePoint> profile;
    profile.reserve(places.size());
    // Only the place is given, so each point keeps the default white.
    for (Vec2 place : places) profile.push_back({place});
    return MakeLathe(profile, CrossSection(16), 1);
  }
};
ENGINE_TYPE(CylinderMesh);

/// Centred and upright; `height` includes the round ends.
class CapsuleMesh : public SweptModel {
 public:
  static void Describe(Type<CapsuleMesh>& type) {
    type.Inherit<SweptModel>().Field("radius", &CapsuleMesh::radius).Field("height", &CapsuleMesh::height);
  }

  float radius = 0.5f;
  float height = 2;

 private:
  MeshData Shape() const override {
    const Section section = CrossSection(12);
    // The round ends take up two radii, so radius 0.5 and height 2 put the centres 1 apart. A
    // height below two radii counts as 0 apart and yields a ball, taller than asked. The steps are
    // a quarter of the sides, rounded up: 12 sides give 3, and so do 10.
    return MakeLathe(PillProfile(radius, std::max(height - 2 * radius, 0.f), (section.sides + 3) / 4),
                     section, 1);
  }
};
ENGINE_TYPE(CapsuleMesh);

/// A ring that lies in x, z.
class TorusMesh : public SweptModel {
 public:
  static void Describe(Type<TorusMesh>& type) {
    type.Inherit<SweptModel>()
        .Field("radius", &TorusMesh::radius)
        .Field("thickness", &TorusMesh::thickness)
        .Field("steps", &TorusMesh::steps);
  }

  float radius = 1;
  float thickness = 0.2f;  ///< The radius of its tube.
  int steps = 20;

 private:
  void OnLoaded() override {
    SweptModel::OnLoaded();
    Require("steps", steps, 3, 256);
  }
  MeshData Shape() const override {
    TubeShape shape{.radii = {thickness}, .section = CrossSection(8), .steps = steps};
    // Runs to `steps` inclusive, so the last point falls on the first again and `MakeTube` sees a
    // closed ring. With 20 steps that is 21 points, 18 degrees apart.
    for (int i = 0; i <= steps; ++i)
      shape.path.push_back(AngleAxis(360.f * i / steps, kUp) * kRight * radius);
    return MakeTube(shape);
  }
};
ENGINE_TYPE(TorusMesh);

/// A smooth tube through points: stems, twigs and limbs, and when `flat`, leaves and petals.
class TubeMesh : public SweptModel {
 public:
  static void Describe(Type<TubeMesh>& type) {
    type.Inherit<SweptModel>()
        .Field("path", &TubeMesh::path_)
        .ListField("path")
        .Field("radius", &TubeMesh::radius_)
        .Field("colors", &TubeMesh::colors_)
        .Field("steps", &TubeMesh::steps_)
        .Field("flat", &TubeMesh::flat_)
        .Field("fold", &TubeMesh::fold_)
        .Field("across", &TubeMesh::across_);
  }

 protected:
  // Gathers the fields into the shape that both the tube and the ribbon are made from, so a field
  // added here reaches both.
  TubeShape Tube() const {
    // The longer of the two lists sets the detail, so that many radii on a short path still show:
    // 2 points with 5 radii make 4 spans and 8 steps. A single span gets 1 step. The number of
    // colours has no say.
    const int spans = static_cast<int>(std::max(path_.size(), radius_.values.size())) - 1;
    TubeShape shape{
        path_, radius_.values, {},     CrossSection(8), steps_.value_or(spans > 1 ? spans * 2 : 1),
        flat_, fold_,          across_};
    // The shape above was given an empty colour list in place of its default white, so these tones
    // are the whole list.
    for (const Color& tone : colors_) shape.colors.push_back(tone.ToVec4());
    return shape;
  }

 private:
  void OnLoaded() override {
    SweptModel::OnLoaded();
    Require("points of the path", path_.size(), 2, 512);
    Require("number of colors", colors_.size(), 1, 512);
    // Checks only a number that was given; an unset one is checked as 1 and worked out later in
    // `Tube`.
    Require("steps", steps_.value_or(1), 1, 1024);
  }
  MeshData Shape() const override { return MakeTube(Tube()); }

  std::vector<Vec3> path_;
  Radii radius_;
  std::vector<Color> colors_{Color()};
  std::optional<int> steps_;
  float flat_ = 1;
  float fold_ = 0;
  Vec3 across_{1, 0, 0};
};
ENGINE_TYPE(TubeMesh);

/// A strip along a path, `radius` to either side, for shaders that flow along it.
class RibbonMesh : public TubeMesh {
 private:
  // Only the last stage differs from a tube: fields, load checks and `Tube` are shared.
  MeshData Shape() const override { return MakeRibbon(Tube()); }
};
ENGINE_TYPE(RibbonMesh);

}  // namespace Engine
