/*
 * Computes a canvas's scale from the screen size and registers the settings it depends on with
 * LayoutTracker for as long as the component lives. Apply does nothing on an object without a
 * Canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

CanvasScaler::CanvasScaler() {
    LayoutTracker::Watch(*this, [](const Component& c, LayoutTracker::Inputs& inputs) {
        const auto& s = static_cast<const CanvasScaler&>(c);
        inputs.Add(s.enabled());
        inputs.Add(s.referenceResolution);
        inputs.Add(s.matchWidthOrHeight);
    });
}

CanvasScaler::~CanvasScaler() { LayoutTracker::Unwatch(*this); }

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    // Blending logarithms makes doubling and halving cancel out. With reference 1080x1920, screen
    // 2160x960 and match 0.5, the logs are 1 and -1, so the factor is 2^0 = 1.
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const auto& facts = Device::Facts();
    canvas->SetScaleFactor(ScaleFactorFor(static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight)));
}

}  // namespace engine
