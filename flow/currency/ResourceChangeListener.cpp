/*
 * Fills the texts by two routes that both end in Write. Enabling asks ResourceManager for each
 * setter's balance, while a change message already carries the new balance, which is written
 * without another read.
 */
#include "flow/currency/ResourceChangeListener.h"

#include <string>

#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "flow/currency/ResourceManager.h"

namespace {

using Zelta::Events::ZeltaBus;

int32_t Balance(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return ResourceManager::GetGoldCount();
        case ResourceType::Diamond: return ResourceManager::GetDiamondCount();
        case ResourceType::Ticket: return ResourceManager::GetSkipAdTicketCount();
    }
    // Reached for a type outside the cases above, whose texts then show 0.
    return 0;
}

void Write(const ResourceSetter& setter, int32_t balance) {
    const std::string text = std::to_string(balance);
    // Empty references in the list are skipped, so the remaining texts are still written.
    for (const auto& target : setter.resourceTexts)
        if (target) target->SetText(text);
}

}  // namespace

void ResourceChangeListener::Awake() {
    ZeltaBus::Subscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &ResourceChangeListener::OnResourceChanged);
}

void ResourceChangeListener::OnEnable() { SetBaseResources(); }

void ResourceChangeListener::OnDestroy() {
    ZeltaBus::Unsubscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &ResourceChangeListener::OnResourceChanged);
}

void ResourceChangeListener::SetBaseResources() {
    for (const auto& setter : resourceSetters) Write(setter, Balance(setter.resourceType));
}

void ResourceChangeListener::OnResourceChanged(std::pair<ResourceType, int32_t> message) {
    for (const auto& setter : resourceSetters) {
        if (setter.resourceType != message.first) continue;
        Write(setter, message.second);
        // Ends the search at the first match, so texts of one currency belong together in one
        // setter.
        return;
    }
}
