/*
 * Lends out damage numbers and takes them back. Start builds the shared return event and the first
 * texts; each hit then takes a text from the front of the queue, and a finished one rejoins at the
 * back. The queue grows by one whenever it runs dry. With a shotgun, the numbers are staggered so
 * that its pellets don't all show at once.
 */
#include "minigames/chase/rescue/WorldTextPool.h"

#include "core/timers/MHelper.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Rescue {

void WorldTextPool::Start() {
    textPool.clear();
    // Must exist before the first CreateText, which hands it to every text. The listener holds
    // only a checked reference to the pool, as the texts share the event and may outlive it.
    returnToPoolEvent = std::make_shared<WorldDamageText::ReturnEvent>();
    engine::Ref<WorldTextPool> self(this);
    returnToPoolEvent->AddListener([self](WorldDamageText* text) {
        if (self) self->ReturnTextToPool(text);
    });
    for (int32_t i = 0; i < poolSize; ++i) CreateText();
}

void WorldTextPool::CreateText() {
    if (!prefab) {
        engine::Debug::LogError("WorldTextPool: no text template.", this);
        return;
    }
    engine::Transform& parent = instantiateParent ? *instantiateParent : transform();
    WorldDamageText& text = prefab(parent);
    text.Init(returnToPoolEvent);
    textPool.emplace_back(&text);
}

WorldDamageText* WorldTextPool::TakeText() {
    while (true) {
        if (textPool.empty()) CreateText();
        // Still empty after CreateText means there is no template, and returning here keeps the
        // loop from running forever.
        if (textPool.empty()) return nullptr;
        engine::Ref<WorldDamageText> next = textPool.front();
        textPool.pop_front();
        // A text destroyed while it was queued is dropped, and the next one is tried.
        if (next) return next.Get();
    }
}

void WorldTextPool::GetTextFromPool(std::shared_ptr<WorldTextData> data) {
    if (!data) return;
    if (textPool.empty()) CreateText();
    DequeueAndShow(std::move(data));
}

void WorldTextPool::DequeueAndShow(std::shared_ptr<WorldTextData> data) {
    if (weaponType != WeaponType::Shotgun) {
        Show(data);
        return;
    }
    engine::Ref<WorldTextPool> self(this);
    StartCoroutine(MHelper::DelayedAction(appearDuration, [self, data] {
        if (self) self->Show(data);
    }));
    // Each pellet waits one step longer than the one before, and the delay returns to zero at the
    // limit. The lambda shares the record, so Show reads it as it stands when the delay ends.
    appearDuration += kStaggerStep;
    if (appearDuration >= kStaggerLimit) appearDuration = 0.0f;
}

void WorldTextPool::Show(const std::shared_ptr<WorldTextData>& data) {
    // Shifts the number sideways at random so that repeated hits don't stack exactly. This changes
    // the shared record itself, not a copy.
    data->startPos.x += static_cast<float>(engine::Random::Range(-50, 50));
    WorldDamageText* text = TakeText();
    if (!text) return;
    text->OpenText(*data);
    // Raised only when a text could be shown, and only if the killing hit was a head shot.
    if (data->isKilledEntity && data->isHeadShot) ShowHeadShotKill.Invoke();
}

void WorldTextPool::ReturnTextToPool(WorldDamageText* text) {
    if (!text) return;
    textPool.emplace_back(text);
    text->gameObject().SetActive(false);
}

}  // namespace Rescue
