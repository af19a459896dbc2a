#pragma once
// Sizes its own element to the minimum or preferred size its layout components ask for, per axis.
#include "engine/objects/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    void SetLayout();
};

}  // namespace engine
