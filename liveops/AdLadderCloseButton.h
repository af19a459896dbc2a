#pragma once
// A control that closes the ad-ladder panel, with the button click.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class AdLadderUIController;

class AdLadderCloseButton : public engine::Behaviour {
public:
    engine::Ref<AdLadderUIController> panel;

    void OnCloseClicked();
};
