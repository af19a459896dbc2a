/*
 * Turns four named clip events of a car's arrival animation into scene changes. Awake subscribes
 * the handlers, and the clip then decides when each one runs. The bar's fall is the one step with
 * a delay: FallStick starts a coroutine kept in cor, which ends in AfterStickFell.
 */
#include "minigames/checkpoint/border/CarComingEvent.h"

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCheckController.h"

void CarComingEvent::Awake() {
    engine::Animator* source = eventSource ? eventSource.Get() : gameObject().GetComponent<engine::Animator>();
    if (!source) return;
    engine::Ref<CarComingEvent> self(this);
    // Each handler holds a Ref and tests it, so an event that comes after this object is gone does
    // nothing.
    source->AddEventHandler(*this, "FallStick", [self] {
        if (self) self->FallStick();
    });
    source->AddEventHandler(*this, "OnCarWarning", [self] {
        if (self) self->OnCarWarning();
    });
    source->AddEventHandler(*this, "OnCarStop", [self] {
        if (self) self->OnCarStop();
    });
    source->AddEventHandler(*this, "OnCarComplete", [self] {
        if (self) self->OnCarComplete();
    });
}

void CarComingEvent::OnEnable() {
    // A delay left over from an earlier arrival is cancelled here, so it can't bring out the dog
    // and the hint during the new one.
    if (cor.IsRunning()) StopCoroutine(cor);
}

void CarComingEvent::FallStick() {
    if (auto* bar = giseCubuk.Get()) bar->Play("indir");
    engine::Ref<CarComingEvent> self(this);
    cor = StartCoroutine(MHelper::DelayedAction(kStickToDog, [self] {
        if (self) self->AfterStickFell();
    }));
}

void CarComingEvent::AfterStickFell() {
    if (auto* warning = warningImg.Get()) warning->SetActive(false);
    if (auto* ui = BorderUI::instance())
        if (auto* hint = ui->swipeTutorial.Get()) hint->SetActive(true);
    if (auto* controller = BorderCheckController::instance())
        if (auto* dog = controller->dogParent.Get()) dog->SetActive(true);
}

void CarComingEvent::OnCarWarning() {
    if (auto* warning = warningImg.Get()) warning->SetActive(true);
}

void CarComingEvent::OnCarStop() {
    if (auto* controller = BorderCheckController::instance()) controller->SetWheels(false);
}
