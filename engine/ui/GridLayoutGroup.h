#pragma once
// Children in cells of one size, filled row by row from the top-left corner. The number of columns
// is fixed, follows from a fixed number of rows, or is as many as fit the width (at least 1).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    void SetLayout() override;

    // Columns and rows for the present children and width.
    int ColumnCount() const;
    int RowCount() const;

protected:
    void CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const override;
};

}  // namespace engine
