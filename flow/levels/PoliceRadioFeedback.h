#pragma once
// The police-radio speech bubble of a level: a random localised line of a tone, or a given text,
// coloured by the tone, with the radio sound. Every request plays at once and restarts the bubble.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/RadioFeedback.h"

namespace engine {
class Animator;
class Image;
class UIText;
}  // namespace engine

class PoliceRadioFeedback : public engine::Behaviour {
public:
    // Editor-set. Only the lengths of the string arrays are read; the ids name the lines.
    std::vector<std::string> positiveFeedback;
    std::vector<std::string> negativeFeedback;
    std::vector<std::string> warningFeedback;
    std::vector<int32_t> positiveLocalID;
    std::vector<int32_t> negativeLocalID;
    std::vector<int32_t> warningLocalID;
    engine::Ref<engine::Image> bubbleTelsizBack;
    engine::Color positiveColor = engine::Color::green;
    engine::Color warningColor = engine::Color::yellow;
    engine::Color negativeColor = engine::Color::red;
    engine::Ref<engine::UIText> feedbackText;
    engine::Ref<engine::Animator> animator;           // the bubble, trigger "Feedback"
    engine::Ref<engine::Animator> radioIconAnimator;  // states "Rotate" and "Idle"
    RadioFeedback feedback = RadioFeedback::Positive;  // the tone last shown

    // Listens to the bubble's animation events.
    void Awake() override;
    // Hidden with its level: the line said there is not carried into the next level.
    void OnDisable() override;

    void StartFeedback(RadioFeedback feed);
    void StartFeedback(const std::string& message, RadioFeedback feedback);
    // Called by the bubble's animation.
    void SetActiveTextAnimationEvent(bool value);
    void SetText(const std::string& text);

private:
    void Begin();
    void Colour(RadioFeedback tone);
};
