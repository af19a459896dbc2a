/*
 * Adds up frame time and, at each sixty seconds, raises the saved minute total before reporting
 * it, so the property carries the new value.
 */
#include "services/telemetry/TotalTimeCounter.h"

#include "engine/time/Time.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

void TotalTimeCounter::Update() {
    secCounter += engine::Time::deltaTime();
    if (secCounter < 60.0f) return;
    secCounter = 0.0f;
    auto& total = ZeltaSDK::DataModel::TotalTimeCounter();
    total.SetValue(total.Value() + 1);
    AmplitudeManager::SetUserProperty("active_playtime", total.Value());
}
