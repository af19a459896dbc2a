#pragma once
// Children in one row or one column, `spacing` apart. Along the row, children whose size the group
// controls get their preferred size (shrunk toward their minimum when space is short) plus a share
// of the surplus by their flexible size; force-expand makes every child at least flexible 1. A child
// whose size the group does not control keeps it and sits aligned inside its share.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    float MinSize(int axis) override { return Totals(axis).min; }
    float PreferredSize(int axis) override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) override { return Totals(axis).flexible; }
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical_(vertical) {}
    void CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const override;

private:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Sizes ChildSizes(RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    std::vector<RectTransform*> OrderedChildren() const;
    void SetAlongAxis(int axis);

    bool isVertical_;
};

}  // namespace engine
