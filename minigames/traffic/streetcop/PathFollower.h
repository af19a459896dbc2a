#pragma once
// A layout item that only takes part in the layout's start and reset; its hooks do nothing.
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"

namespace CopPatrol {

class PathFollower : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    void OnLevelInit() override {}
    void OnLevelReset() override {}
};

}  // namespace CopPatrol
