/*
 * Arranges children in equal cells, filling each row from left to right before starting the next.
 * The constraint decides the column count, the row count follows from it, and both the reported
 * sizes and SetLayout build on these two. A flexible grid takes its columns from the current
 * width, so its height is only right once the width is set.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const {
    LayoutGroup::CaptureLayoutInputs(inputs);
    inputs.Add(cellSize);
    inputs.Add(spacing);
    inputs.Add(constraint);
    inputs.Add(constraintCount);
}

int GridLayoutGroup::ColumnCount() const {
    const int n = static_cast<int>(LayoutChildren().size());
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (n + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    const float width = rectTransform().rect().width - static_cast<float>(padding.horizontal());
    // The small tolerance keeps a width of exactly k cells at k columns.
    const int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

int GridLayoutGroup::RowCount() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount();
    return std::max(1, (n + columns - 1) / columns);
}

float GridLayoutGroup::MinSize(int axis) {
    if (axis == 0) {
        // Only a fixed column count demands more than one column of width; the other modes can
        // shrink to one.
        const int columns = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount) : 1;
        return static_cast<float>(padding.horizontal()) + cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
    }
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // A flexible grid prefers to be roughly square, whatever its current width: 10 children
        // ask for 4 columns.
        int columns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : ColumnCount();
        columns = std::max(1, columns);
        return static_cast<float>(padding.horizontal()) + cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
    }
    const int rows = RowCount();
    return static_cast<float>(padding.vertical()) + cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    const int columns = ColumnCount();
    const int rows = RowCount();
    // The block is aligned by the columns really filled: 2 children in a 5-column grid are placed
    // as a block two cells wide.
    const int usedColumns = std::min(columns, static_cast<int>(children.size()));
    const float startX = StartOffset(0, cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1));
    const float startY = StartOffset(1, cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1));
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 7 lands in column 1 of row 2, both counted from 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace engine
