#pragma once

#include "game/core/script.h"

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Scripts {

/// Holds the painted points that grass grows from, and the settings they were painted with. Painting
/// happens while content is made; the game only reads the result.
class GrassPainter : public Component {
 public:
  static void Describe(Type<GrassPainter>& type);

  std::shared_ptr<Mesh> mesh;
  Ref<MeshRenderer> filter;  ///< The disabled renderer that carries the painted mesh.
  int grassLimit = 50000;
  int toolbarInt = 0;
  int toolbarIntEdit = 0;
  std::vector<Vec3> positions;
  std::vector<Color> colors;
  std::vector<int> indicies;
  std::vector<Vec3> normals;
  std::vector<Vec2> length;
  std::vector<int> indi;
  int i = 0;
  LayerMask hitMask = LayerMask::Of(0);
  LayerMask paintMask = LayerMask::Of(0);
  float brushSize = 0;
  float brushFalloffSize = 0;
  float Flow = 0;
  float density = 1;
  float normalLimit = 1;
  float sizeWidth = 1;
  float sizeLength = 1;
  float reprojectOffset = 1;
  float rangeR = 0, rangeG = 0, rangeB = 0;
  Color AdjustedColor{0, 0, 0, 0};
  Vec3 hitPosGizmo{0}, mousePos{0}, hitPos{0}, hitNormal{0};
  int flowTimer = 0;
  Vec3 lastPosition{0};
};

}  // namespace Scripts
