#include "flow/loading/InternetChecker.h"

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {
// A float sum of 0.02 steps lands just below 3 after 150 of them; the poll is due at that step.
constexpr float kSumTolerance = 1e-4f;
}  // namespace

void InternetChecker::Update() {
    // Counted in physics steps, not frame time, so a slow device polls no more often.
    _counter += engine::Time::fixedDeltaTime();
    if (_counter + kSumTolerance < checkDuration) return;
    _counter = 0.0f;
    Poll();
}

void InternetChecker::Poll() {
    if (!engine::Device::IsInternetReachable()) {
        CheckStatus = ::CheckStatus::NotRachable;
        if (auto* panel = NoInternetPanel.Get()) panel->SetActive(true);
        if (auto* img = PanelImg.Get()) img->SetEnabled(true);
    } else if (CheckStatus == ::CheckStatus::NotRachable) {
        CheckStatus = ::CheckStatus::Reachable;
        if (auto* panel = NoInternetPanel.Get()) panel->SetActive(false);
        if (auto* img = PanelImg.Get()) img->SetEnabled(false);
    }
}
