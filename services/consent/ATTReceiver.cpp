/*
 * Bridges a text message from the platform to the SDK manager's tracking-status handling. The
 * handler is registered in Awake and removed in OnDestroy; it holds a Ref, so a message for a
 * receiver that is gone is dropped.
 */
#include "services/consent/ATTReceiver.h"

#include "engine/culture/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/objects/ObjectMessages.h"
#include "engine/objects/Ref.h"
#include "services/ZeltaSDKManager.h"

void ATTReceiver::Awake() {
    engine::Ref<ATTReceiver> self(this);
    engine::ObjectMessages::AddHandler(*this, "OnATTStatus", [self](const std::string& text) {
        if (ATTReceiver* receiver = self.Get()) receiver->OnATTStatus(text);
    });
}

void ATTReceiver::OnDestroy() { engine::ObjectMessages::RemoveHandlers(*this); }

void ATTReceiver::OnATTStatus(const std::string& text) {
    int32_t status = 0;
    // Parsing comes first, so the range is tested only on a real number: "2" passes on, while "4",
    // "-1" and "abc" are dropped.
    if (!engine::NumberFormat::TryParseInt32(text, status) || status < ZeltaSDKManager::ATT_NOT_DETERMINED ||
        status > ZeltaSDKManager::ATT_AUTHORIZED) {
        engine::Debug::LogWarning("[ATT] The tracking status from the platform is not one of 0 to 3; it is ignored.");
        return;
    }
    ZeltaSDKManager::HandleATTStatus(status);
}
