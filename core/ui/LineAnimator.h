#pragma once
// Makes a line pulse: every frame its alpha swings between minAlpha and maxAlpha and back (one swing
// each 1 / alphaSpeed seconds), faded in over the first 70% of its length and opaque at its end.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/LineRenderer.h"

class LineAnimator : public engine::Behaviour {
public:
    // Editor-set. Without a line, the one on this object is used.
    engine::Ref<engine::LineRenderer> lineRenderer;
    float alphaSpeed = 1.0f;
    float minAlpha = 0.2f;
    float maxAlpha = 0.8f;

    void Awake() override;
    void Update() override;
};
