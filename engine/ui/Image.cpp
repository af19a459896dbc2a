/*
 * Keeps an image's fill amount within 0 to 1: 1.3 becomes 1.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

}  // namespace engine
