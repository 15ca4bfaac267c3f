#pragma once

#include "engine/ui/layout_group.h"
#include "game/core/script.h"

namespace Scripts::Ui {

/// A grid that works out its rows, columns and cell size from its children and its own size.
class FlexibleGridLayout : public LayoutGroup {
 public:
  enum class FitType { Square, Width, Height, FixedRows, FixedColumns };

  static void Describe(Type<FlexibleGridLayout>& type);
  void Arrange(const Rect& rect) override;
  void UpdateFlexibleGridLayout() { RectTransform::Of(*this).RebuildLayoutNow(); }

  Vec2 spacing{0};
  FitType fitType = FitType::Square;
  int rows = 1;
  int columns = 1;
  Vec2 cellSize{100};
  bool fitX = false;
  bool fitY = false;

 private:
  void CountRowsAndColumns();
};

}  // namespace Scripts::Ui
