#pragma once
// The narrator: a portrait with a speech box that types queued lines one after another. The player
// taps the box to skip; the narrator's animator calls back at points of its show, transition and
// hide animations. It introduces each of the first level types once, and speaks along with the
// main-page tutorials.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "flow/narrator/CaptainData.h"
#include "flow/narrator/CaptainPose.h"
#include "flow/narrator/CaptainReferences.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

class CaptainController : public Singleton<CaptainController>, public ILocalizator {
public:
    // Editor-set.
    int32_t charLimit = 28;  // the line length at which a line break goes in
    float delayTimeBetweenChar = 0.02f;
    std::vector<std::string> captainPoses;  // sprite names by CaptainPose
    CaptainReferences captainReferences;
    engine::Ref<engine::RectTransform> controlPanel;  // the speech panel
    engine::Ref<engine::GameObject> bgPanel;          // dims the screen behind

    bool captainInUse = false;  // a line is active
    std::deque<CaptainData> captainQueue;
    CaptainData activeQueue;
    int32_t currentCharIndex = 0;
    float nextCharTimer = 0.0f;
    bool canWriteMessage = false;  // typing is running
    std::string targetMessage;
    std::string editedMessage;

    // Queues a line; it starts at once when no line is active.
    void SendCaptainMessage(int32_t localID, CaptainPose pose, bool useBackground, float posY, float delay,
                            std::function<void()> onComplete = nullptr, std::function<void()> onStart = nullptr);
    // The introduction of a level type, the first time it is played.
    void LoadCaptainCaptainFromLevel(int32_t level);
    // The speech panel's tap.
    void SkipCaptainMessage();
    // Ends the active line at once; the next queued line starts fresh.
    void SkipCaptainWhenTutorial();
    // The speech panel's press feedback.
    void OnPointerDown();
    void OnPointerUp();

    // Called by the narrator's animator.
    void OnCaptainQueueStartedEvent();
    void OnCaptainTransition();
    void OnCaptainQueueEndedEvent();

    void ReLocalize() override;

    // Starts the first queued line, with the show animation when fresh.
    void CaptainDequeue(bool isFresh);
    // The text of `localID`, with a "<br>" wherever the running line reaches charLimit.
    void SetForMessage(int32_t localID);
    // The wrapping alone: the words of `text` joined with "<br>" breaks at `limit`.
    static std::string WrapMessage(const std::string& text, int32_t limit);

    // Hiding after the last line was tapped away, until the hide animation reports its end.
    bool IsHiding() const { return _hiding; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenToAnimator();
    void EndActiveLineAtOnce();
    void TypeNext();
    void PressTween(float scale);

    std::u32string _target;  // targetMessage in code points
    bool _hiding = false;
    bool _transitionPending = false;
    engine::Coroutine _showRoutine;
    engine::Tween _pressTween;
    engine::Ref<engine::Animator> _listenedAnimator;
};
