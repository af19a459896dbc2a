/*
 * Shows a radio message in the level's speech bubble. Both StartFeedback forms go through Begin,
 * which plays the sound and restarts the animations, then set the text and the bubble colour. The
 * animation later calls back through the event registered in Awake, which can put the radio icon
 * to rest.
 */
#include "flow/levels/PoliceRadioFeedback.h"

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/culture/CultureInfo.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void PoliceRadioFeedback::Awake() {
    auto* bubble = animator.Get();
    if (!bubble) return;
    engine::Ref<PoliceRadioFeedback> self(this);
    // The event's integer stands for a flag: 0 is false, any other value true.
    bubble->AddEventHandler(*this, "SetActiveTextAnimationEvent", [self](const engine::AnimationEvent& e) {
        if (self) self->SetActiveTextAnimationEvent(e.intParameter != 0);
    });
}

void PoliceRadioFeedback::OnDisable() { SetText(""); }

void PoliceRadioFeedback::StartFeedback(RadioFeedback feed) {
    // Runs before the lines are chosen, so a tone with an empty list still plays the sound and the
    // animation over the old text.
    Begin();
    feedback = feed;

    const std::vector<std::string>* lines = nullptr;
    const std::vector<int32_t>* ids = nullptr;
    switch (feed) {
        case RadioFeedback::Warning: lines = &warningFeedback; ids = &warningLocalID; break;
        case RadioFeedback::Negative: lines = &negativeFeedback; ids = &negativeLocalID; break;
        case RadioFeedback::Positive: lines = &positiveFeedback; ids = &positiveLocalID; break;
        default: return;  // not a tone: the old text and colour stay
    }
    if (lines->empty()) return;
    // The index is drawn from the text list but used on the id list, hence the check below. With
    // too few ids the old text stays and only the colour changes.
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(lines->size()));
    // The id list is authored with one id per line; a shorter list would index past its end.
    if (index < static_cast<int32_t>(ids->size())) SetText(Localizator::Localize((*ids)[index], ""));
    Colour(feed);
}

void PoliceRadioFeedback::StartFeedback(const std::string& message, RadioFeedback tone) {
    Begin();
    // Upper-casing with a fixed culture keeps the result the same on any device; under Turkish
    // rules "i" would become a dotted capital.
    SetText(engine::TextCase::ToUpper(message, engine::CultureInfo::EnUS()));
    Colour(tone);
}

// The text object is switched on for either value; the flag only decides whether the icon returns
// to "Idle".
void PoliceRadioFeedback::SetActiveTextAnimationEvent(bool value) {
    if (auto* text = feedbackText.Get()) text->gameObject().SetActive(true);
    if (!value)
        if (auto* icon = radioIconAnimator.Get()) icon->Play("Idle");
}

void PoliceRadioFeedback::SetText(const std::string& text) {
    if (auto* element = feedbackText.Get()) element->SetText(text);
}

void PoliceRadioFeedback::Begin() {
    if (auto* sounds = ZeltaSDK::SoundManager::instance()) sounds->Play(ZeltaSDK::WhichSound::Telsiz);
    // Must come before the "Rotate" below, since it sets the icon to "Idle" and would otherwise
    // stop the new turn.
    SetActiveTextAnimationEvent(false);
    if (auto* bubble = animator.Get()) bubble->SetTrigger("Feedback");
    if (auto* icon = radioIconAnimator.Get()) icon->Play("Rotate");
}

// A tone outside the three leaves the bubble in its last colour.
void PoliceRadioFeedback::Colour(RadioFeedback tone) {
    auto* back = bubbleTelsizBack.Get();
    if (!back) return;
    switch (tone) {
        case RadioFeedback::Positive: back->color = positiveColor; break;
        case RadioFeedback::Negative: back->color = negativeColor; break;
        case RadioFeedback::Warning: back->color = warningColor; break;
        default: break;
    }
}
