#pragma once
// Clips its descendants to its own rectangle: they are neither seen nor hit outside it.
#include "engine/objects/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
