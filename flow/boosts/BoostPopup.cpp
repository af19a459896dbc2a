/*
 * Presents one boost offer: ShowPopup fills the content for boostType and scales it up, and both
 * OK and close end in ClosePopup, which hides it and reports the end. The opening tween is held in
 * a member and killed before a new one, on close and on disable, so that no old tween keeps
 * driving the scale.
 */
#include "flow/boosts/BoostPopup.h"

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/boosts/BoostManager.h"
#include "flow/popups/PopupManager.h"

void BoostPopup::Awake() {
    if (!okButton) {
        engine::Debug::LogError("[BoostPopup] okButton reference missing in Inspector — popup unrecoverable.", this);
        return;
    }
    engine::Ref<BoostPopup> self(this);
    // The listener holds a Ref and tests it, so a click arriving after the popup is gone does
    // nothing.
    okButton->onClick.AddListener([self] {
        if (self) self->OnOkClicked();
    });
}

void BoostPopup::ShowPopup() {
    engine::GameObject* root = content.Get();
    if (root) root->SetActive(true);
    const bool coin = boostType == BoostType::Coin;
    if (auto* icon = iconImage.Get()) icon->sprite = coin ? coinIcon : expIcon;
    if (auto* description = descriptionText.Get())
        description->SetText(coin ? Localizator::Localize(1391, "Earn 2x Gold from every level")
                                  : Localizator::Localize(1390, "Earn 2x XP from every level"));
    if (auto* duration = durationText.Get()) duration->SetText(Localizator::Localize(1392, "For 30 Minutes"));
    _openTween.Kill();
    if (!root) return;
    root->transform().SetLocalScale(engine::Vector3::zero);
    // Unscaled time lets the opening play even while the game's time scale is zero.
    _openTween = engine::Tweens::Scale(root->transform(), 1.0f, openDuration)
                     .SetEase(openEase)
                     .SetUpdate(engine::UpdateType::Unscaled);
}

void BoostPopup::OnOkClicked() {
    if (BoostManager* boosts = BoostManager::instance())
        boosts->StartBoost(boostType);
    else
        engine::Debug::LogError("[BoostPopup] no BoostManager in the scene; the boost was not started.", this);
    // Reached even when no boost could be started, so the popup still closes and its end is still
    // reported.
    ClosePopup();
}

void BoostPopup::OnCloseButtonEvent() { ClosePopup(); }

void BoostPopup::ClosePopup() {
    _openTween.Kill();
    if (engine::GameObject* root = content.Get()) {
        // A tween killed midway leaves the content partly scaled, so full size is restored before
        // hiding.
        root->transform().SetLocalScale(engine::Vector3::one);
        root->SetActive(false);
    }
    PopupManager::OnActivePopupEnded();
}

void BoostPopup::OnDisable() { _openTween.Kill(); }
