#pragma once
// Content larger than its viewport, moved by dragging along the enabled axes and kept inside the
// viewport's edges. normalizedPosition is (0, 0) at the bottom-left end of the content and (1, 1) at
// the top-right end.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // absent: the scroll rect's own element
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform& View() const;
    // How far the content's bottom-left corner may lie from the viewport's, per axis.
    Vector2 ScrollRange() const;
    Vector2 ContentOffset() const;  // content's bottom-left from the viewport's, in viewport units
    void MoveContent(Vector2 viewportDelta);
};

}  // namespace engine
