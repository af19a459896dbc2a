#pragma once
// On the scanner ray: the end of its animation ("OnRayComplete") ends the scan.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class XrayKabinMenManager;

class XrayKabinRayEvent : public engine::Behaviour {
public:
    engine::Ref<XrayKabinMenManager> menManager;  // editor-set

    void Awake() override;
    void OnRayComplete();
};
