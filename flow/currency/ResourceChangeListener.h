#pragma once
// Keeps balance texts current: every setter's texts show their currency's balance when the component
// is enabled, and each change message updates the texts of the first setter of its currency.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "flow/currency/ResourceSetter.h"
#include "persistence/ResourceType.h"

class ResourceChangeListener : public engine::Behaviour {
public:
    std::vector<ResourceSetter> resourceSetters;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetBaseResources();
    void OnResourceChanged(std::pair<ResourceType, int32_t> message);
};
