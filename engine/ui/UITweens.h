#pragma once
// Tween shortcuts for UI elements and cameras, over the generic tween: each is bound to its component
// and dies with it. Fades tween the alpha only.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

namespace Tweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration);  // images and UI texts
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween FadeColor(Graphic& graphic, engine::Color to, float duration);
Tween FillAmount(Image& image, float to, float duration);
Tween Value(Slider& slider, float to, float duration);
Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& rect, float to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
Tween FieldOfView(Camera& camera, float to, float duration);
Tween OrthoSize(Camera& camera, float to, float duration);

}  // namespace Tweens
}  // namespace engine
