/*
 * Forwards rating calls to RateMeService under one counter id. ShowRateBox and TriggerCounter
 * first check the player's level, while ForceShowRateBox and the two counter changes skip that
 * check.
 */
#include "flow/popups/ZeltaRateMe.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "persistence/DataModel.h"
#include "sdk/rateme/RateMeService.h"

using sdk::rateme::RateMeService;
using ZeltaSDK::DataModel;

namespace {
constexpr int32_t kTextRateQuestion = 7409;
}  // namespace

void ZeltaRateMe::Awake() {
    if (ZeltaRateMe* existing = instance.Get(); existing && existing != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<ZeltaRateMe>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void ZeltaRateMe::OnDestroy() {
    // The duplicate that Awake destroys also ends here, and must not clear the reference to the
    // first one.
    if (instance.Get() == this) instance.Reset();
}

// The limit itself counts: with a limit of 5, level 5 passes and level 4 does not.
bool ZeltaRateMe::LevelReached() { return DataModel::CurrentLevel().Value() >= DataModel::RateMeShowLevel().Value(); }

void ZeltaRateMe::ShowRateBox() {
    if (LevelReached()) ForceShowRateBox();
}

void ZeltaRateMe::ForceShowRateBox() {
    // Looked up again for each showing and set before the box is requested.
    RateMeService::Instance().SetDialogText(Localizator::Localize(kTextRateQuestion, "Enjoying the game? Rate it in the store!"));
    RateMeService::Instance().ShowRateBox(_counterID, /*ignoreGlobalCounter=*/true, /*forceCustomPopup=*/false);
}

void ZeltaRateMe::TriggerCounter() {
    if (LevelReached()) RateMeService::Instance().TriggerCounter(_counterID);
}

void ZeltaRateMe::IncrementCounter() { RateMeService::Instance().IncrementCounter(_counterID, /*force=*/false); }

void ZeltaRateMe::DecrementCounter() { RateMeService::Instance().DecrementCounter(_counterID); }
