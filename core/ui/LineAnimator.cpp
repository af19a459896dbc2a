/*
 * Turns the running time into a triangle wave and rebuilds the line's gradient from it each frame.
 */
#include "core/ui/LineAnimator.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/render/Gradient.h"
#include "engine/time/Time.h"

void LineAnimator::Awake() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
}

void LineAnimator::Update() {
    auto* line = lineRenderer.Get();
    if (!line) return;
    // A floored remainder keeps p within 0..1 also for a negative speed.
    float phase = std::fmod(engine::Time::time() * alphaSpeed, 2.0f);
    if (phase < 0.0f) phase += 2.0f;
    // Phases 0, 0.5, 1 and 1.5 give p 0, 0.5, 1 and 0.5, so the default alphas run 0.2, 0.5, 0.8,
    // 0.5.
    const float p = 1.0f - std::fabs(phase - 1.0f);
    const float a = minAlpha + p * (maxAlpha - minAlpha);
    const engine::Color start = line->startColor();
    engine::Gradient gradient;
    // Both colour keys take the start colour. Alpha holds at a up to 0.7, then climbs to 1.
    gradient.SetKeys({{start, 0.0f}, {start, 1.0f}}, {{a, 0.0f}, {a, 0.7f}, {1.0f, 1.0f}});
    line->SetColorGradient(std::move(gradient));
}
