#pragma once
// An hours:minutes:seconds countdown text. While it runs, the seconds field is the ceiling of the
// running seconds; a minute (or an hour) is borrowed when the seconds run out, as 60 seconds.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class UIText;
}  // namespace engine

class CountdownManager : public engine::Behaviour {
public:
    static constexpr int32_t kEndTextId = 836;

    // Editor-set.
    engine::Ref<engine::UIText> timeTxt;
    engine::Ref<engine::Image> backImg;
    engine::Color activeColor = engine::Color::white;
    engine::Color endColor = engine::Color::grey;
    engine::Event<> onTimeComplete;

    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    std::string endMessage = "Ended!";
    float _secondReal = 0.0f;
    bool _isStart = false;

    int32_t Hours() const { return hours; }
    int32_t Minutes() const { return minutes; }
    int32_t Seconds() const { return seconds; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetTime(int32_t hour, int32_t minute, int32_t second);
    void StartCountdown();
    void StopCountdown();
    void EndIt(bool withCallback);
    bool IsItCompleted() const;
    void CallCompleteEvent();
    void CheckTime();
    void WriteTime();
};
