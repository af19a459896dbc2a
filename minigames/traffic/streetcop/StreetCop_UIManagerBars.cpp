// The aim radar, the lock-on and contraband bars, and the chase's swipe hint.
#include "core/sound/SoundManager.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

namespace CopPatrol {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* o = object.Get()) o->SetActive(value);
}
void Fill(const engine::Ref<engine::Image>& image, float amount) {
    if (auto* i = image.Get()) i->SetFillAmount(amount);
}
void BarSound() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.15f);
}
}  // namespace

// Swaps the aim marker for the bar inside the same holder; SetHitRadar(true) swaps them back.
void StreetCop_UIManager::OpenHitFillBar() {
    Show(hitmarker, false);
    Show(hitFillBar, true);
}

bool StreetCop_UIManager::UpFillBarAmount() {
    // Meant to be called once a frame. At speed 1 the bar fills in one second, at 2 in half a
    // second. The sum is not capped, so the result stays true until SetHitRadar(true) sets it back
    // to 0.
    hitFillAmount += fillbarFillSpeed * engine::Time::deltaTime();
    Fill(hitFillBarImage, hitFillAmount);
    BarSound();
    return hitFillAmount >= 1.0f;
}

void StreetCop_UIManager::SetHitRadar(bool isActive) {
    // Hiding the radar keeps the amount reached; only showing it again empties the bar.
    if (!isActive) {
        Show(holderHitMarker, false);
        return;
    }
    hitFillAmount = 0.0f;
    Fill(hitFillBarImage, 0.0f);
    Show(holderHitMarker, true);
    Show(hitmarker, true);
    Show(hitFillBar, false);
}

void StreetCop_UIManager::SetContrabandBar(bool isActive, const std::string& name) {
    Show(holderContraband, isActive);
    if (auto* text = contrabandNameText.Get()) {
        text->SetText(name);
        auto* cam = CamController::Instance();
        // The colour follows the NPC selected at the time of the call, red for a criminal and
        // green otherwise, also when there is no camera controller.
        const bool criminal = cam && cam->GetCriminal();
        text->color = criminal ? engine::Color(0.9528302f, 0.1483179f, 0.1483179f, 1.0f)
                               : engine::Color(0.09901208f, 0.8396226f, 0.1258125f, 1.0f);
    }
    // The bar is emptied on closing, not on opening, so a repeated call with true keeps the
    // progress of the search.
    if (!isActive) {
        contrabandFillAmount = 0.0f;
        Fill(contrabandFillBarImage, 0.0f);
    }
}

bool StreetCop_UIManager::UpContrabandFillBar() {
    contrabandFillAmount += contrabandFillbarFillSpeed * engine::Time::deltaTime();
    Fill(contrabandFillBarImage, contrabandFillAmount);
    BarSound();
    return contrabandFillAmount >= 1.0f;
}

void StreetCop_UIManager::SetDragDirTutorial(bool isActive, SwiperDir dir) {
    Show(dragDirHolder, isActive);
    // All arrows go off first, so at most one is left showing. The direction down has no arrow.
    Show(dragUpArrow, false);
    Show(dragLeftArrow, false);
    Show(dragRightArrow, false);
    if (dir == SwiperDir::up) Show(dragUpArrow, true);
    if (dir == SwiperDir::left) Show(dragLeftArrow, true);
    if (dir == SwiperDir::right) Show(dragRightArrow, true);
}

}  // namespace CopPatrol
