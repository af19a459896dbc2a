#pragma once
// The sizes an element asks of the layout group it sits in. A negative value is unset.
#include "engine/objects/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    LayoutElement();
    ~LayoutElement() override;

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
