/*
 * Lays children out row by row in a grid. Arrange first settles the row and column counts, then
 * derives the cell size from them on the axes that are fitted, and last places each child. Counts
 * and sizes are written back to the public fields, so values set there may be replaced.
 */
#include "game/ui/flexible_grid_layout.h"

#include "engine/scene/type.h"

namespace Scripts::Ui {

ENGINE_TYPE(FlexibleGridLayout);

namespace {

/// The paddings are shared out in whole units.
float CellLength(float length, int count, float gap, int paddingBefore, int paddingAfter) {
  const auto cells = static_cast<float>(count);
  // Each side is divided as an integer: length 320, 3 cells, gap 10 and paddings of 10 give 300 /
  // 3 - (3 + 3) = 94.
  const int padding = paddingBefore / count + paddingAfter / count;
  return (length - gap * (cells - 1)) / cells - static_cast<float>(padding);
}

}  // namespace

void FlexibleGridLayout::Describe(Type<FlexibleGridLayout>& type) {
  type.Inherit<LayoutGroup>()
      .Field("spacing", &FlexibleGridLayout::spacing)
      .Field("fitType", &FlexibleGridLayout::fitType)
      .Field("rows", &FlexibleGridLayout::rows)
      .Field("columns", &FlexibleGridLayout::columns)
      .Field("cellSize", &FlexibleGridLayout::cellSize)
      .Field("fitX", &FlexibleGridLayout::fitX)
      .Field("fitY", &FlexibleGridLayout::fitY)
      .Operation("UpdateFlexibleGridLayout", &FlexibleGridLayout::UpdateFlexibleGridLayout);
}

void FlexibleGridLayout::CountRowsAndColumns() {
  // At least one, so an empty grid still gets a row and a column, and the divisions below never
  // meet a zero.
  const int count = std::max(static_cast<int>(GetTransform().Children().size()), 1);
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  if (fitType == FitType::Square || fitType == FitType::Width || fitType == FitType::Height) {
    fitX = fitY = true;
    // Five children give ceil(2.24) = 3 rows and 3 columns; Width then cuts the rows to (5 + 3 -
    // 1) / 3 = 2.
    rows = columns = static_cast<int>(std::ceil(std::sqrt(count)));
  }
  if (fitType == FitType::Width || fitType == FitType::FixedColumns) rows = (count + columns - 1) / columns;
  if (fitType == FitType::Height || fitType == FitType::FixedRows) columns = (count + rows - 1) / rows;
}

void FlexibleGridLayout::Arrange(const Rect& rect) {
  CountRowsAndColumns();
  if (fitX) cellSize.x = CellLength(rect.Size().x, columns, spacing.x, padding.left, padding.right);
  if (fitY) cellSize.y = CellLength(rect.Size().y, rows, spacing.y, padding.top, padding.bottom);
  int index = 0;
  for (RectTransform* child : LayoutChildren()) {
    // With 3 columns, index 4 falls in column 1 of row 1, both counted from zero.
    const Vec2 cell(index % columns, index / columns);
    PlaceChild(*child, rect, cell * (cellSize + spacing) + Vec2(padding.left, padding.top), cellSize);
    ++index;
  }
}

}  // namespace Scripts::Ui
