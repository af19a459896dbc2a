/*
 * Wraps component properties in getter and setter pairs for the generic tween. Float properties go
 * through Bound, while colours and vectors build the same pair by hand because Bound handles only
 * floats. The closures hold a Ref and test it on each call, and the component is also set as the
 * tween's target.
 */
#include "engine/ui/UITweens.h"

#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {

namespace {
// A float tween through a getter and a setter on a component held by Ref; bound to it.
template <class T, class Get, class Set>
Tween Bound(T& target, Get get, Set set, float to, float duration) {
    // The lambdas copy this Ref instead of keeping the plain reference, so a call after the
    // component is gone reads 0 and writes nothing.
    Ref<T> ref(target);
    return To([ref, get] { return ref ? get(*ref) : 0.0f; }, [ref, set](float v) { if (ref) set(*ref, v); }, to, duration)
        .SetTarget(target);
}
}  // namespace

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    // Writes the alpha channel alone, so red, green and blue can be changed elsewhere while the
    // fade runs.
    return Bound(graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; }, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return Bound(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, toAlpha, duration);
}

Tween FadeColor(Graphic& graphic, engine::Color to, float duration) {
    Ref<Graphic> ref(graphic);
    return To([ref] { return ref ? ref->color : engine::Color(); }, [ref](engine::Color c) { if (ref) ref->color = c; }, to, duration)
        .SetTarget(graphic);
}

Tween FillAmount(Image& image, float to, float duration) {
    return Bound(image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, to, duration);
}

Tween Value(Slider& slider, float to, float duration) {
    // Goes through SetValue, so each step that changes the value raises onValueChanged. On a
    // whole-number slider standing at 3, a step to 3.4 rounds back to 3 and raises nothing.
    return Bound(slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, to, duration);
}

Tween AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    Ref<RectTransform> ref(rect);
    return To([ref] { return ref ? ref->anchoredPosition() : Vector2(); }, [ref](Vector2 v) { if (ref) ref->SetAnchoredPosition(v); }, to, duration)
        .SetTarget(rect);
}

Tween AnchorPosX(RectTransform& rect, float to, float duration) {
    // The setter reads y afresh at each write instead of remembering it from the start, so this
    // can run beside AnchorPosY on the same rect without either undoing the other.
    return Bound(rect, [](RectTransform& r) { return r.anchoredPosition().x; },
                 [](RectTransform& r, float v) { r.SetAnchoredPosition(Vector2(v, r.anchoredPosition().y)); }, to, duration);
}

Tween AnchorPosY(RectTransform& rect, float to, float duration) {
    return Bound(rect, [](RectTransform& r) { return r.anchoredPosition().y; },
                 [](RectTransform& r, float v) { r.SetAnchoredPosition(Vector2(r.anchoredPosition().x, v)); }, to, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    Ref<RectTransform> ref(rect);
    return To([ref] { return ref ? ref->sizeDelta() : Vector2(); }, [ref](Vector2 v) { if (ref) ref->SetSizeDelta(v); }, to, duration)
        .SetTarget(rect);
}

Tween FieldOfView(Camera& camera, float to, float duration) {
    return Bound(camera, [](Camera& c) { return c.fieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); }, to, duration);
}

Tween OrthoSize(Camera& camera, float to, float duration) {
    return Bound(camera, [](Camera& c) { return c.orthographicSize(); }, [](Camera& c, float v) { c.SetOrthographicSize(v); }, to, duration);
}

}  // namespace engine::Tweens
