/*
 * Types queued narrator lines into the speech panel, paced by animator events. SendCaptainMessage
 * queues a line and CaptainDequeue makes it active; for a fresh line a delayed show follows, whose
 * event lets Update type. A tap during typing cuts the line, while a later one leads through a
 * transition to the next line or hides the narrator. captainInUse, canWriteMessage, _hiding and
 * _transitionPending hold the current stage, and the animator callbacks check them so that late
 * events are dropped.
 */
#include "flow/narrator/CaptainController.h"

#include <array>
#include <utility>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/timers/Timer.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "persistence/DataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "services/analytics/AmplitudeManager.h"

using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {
constexpr const char* kStartedEvent = "OnCaptainQueueStartedEvent";
constexpr const char* kTransitionEvent = "OnCaptainTransition";
constexpr const char* kEndedEvent = "OnCaptainQueueEndedEvent";
constexpr const char* kLineBreak = "<br>";
constexpr int32_t kRaceAimTextId = 917;
constexpr const char* kStreetCopFunnel = "Street Cop Level Start";
constexpr float kPressedScale = 0.97f;
constexpr float kPressSeconds = 0.4f;

struct IntroLine {
    int32_t localID;
    CaptainPose pose;
    float posY;
};
// The introductions of the first level types, by level type.
const std::array<std::vector<IntroLine>, 8> kIntroductions = {{
    {{888, CaptainPose::Default, -475.0f}},
    {{891, CaptainPose::FoldArms, -475.0f}},
    {{892, CaptainPose::FoldArms, -450.0f}, {893, CaptainPose::Invest, -450.0f}},
    {{894, CaptainPose::Default, -460.0f}},
    {{895, CaptainPose::OnRadio, -460.0f}},
    {{896, CaptainPose::Invest, -460.0f}},
    {{897, CaptainPose::Thinking, -460.0f}},
    {{898, CaptainPose::AngyrWithHand, -460.0f}, {899, CaptainPose::CircleOk, -460.0f}},
}};

// The search resumes behind the inserted text, so a replacement containing `what` is not expanded
// again. `what` must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

void CaptainController::Awake() {
    Singleton<CaptainController>::Awake();
    ListenToAnimator();
}

void CaptainController::Start() {
    ListenToAnimator();
    captainReferences.SetCaptainName();
}

void CaptainController::OnDestroy() {
    if (engine::Animator* listened = _listenedAnimator.Get()) listened->RemoveEventHandlers(*this);
    _pressTween.Kill();
}

// Called from Awake, Start and each dequeue, so an animator assigned or exchanged later is still
// picked up. The early return keeps the handlers from being added twice to the same animator.
void CaptainController::ListenToAnimator() {
    engine::Animator* current = captainReferences.animator.Get();
    if (!current || current == _listenedAnimator.Get()) return;
    if (engine::Animator* previous = _listenedAnimator.Get()) previous->RemoveEventHandlers(*this);
    engine::Ref<CaptainController> self(this);
    current->AddEventHandler(*this, kStartedEvent, [self] {
        if (self) self->OnCaptainQueueStartedEvent();
    });
    current->AddEventHandler(*this, kTransitionEvent, [self] {
        if (self) self->OnCaptainTransition();
    });
    current->AddEventHandler(*this, kEndedEvent, [self] {
        if (self) self->OnCaptainQueueEndedEvent();
    });
    _listenedAnimator = current;
}

// ---- queue ------------------------------------------------------------------------------------------

void CaptainController::SendCaptainMessage(int32_t localID, CaptainPose pose, bool useBackground, float posY,
                                           float delay, std::function<void()> onComplete,
                                           std::function<void()> onStart) {
    CaptainData line;
    line.onStart = std::move(onStart);
    line.onComplete = std::move(onComplete);
    line.posY = posY;
    line.delay = delay;
    line.useBackground = useBackground;
    line.localID = localID;
    line.pose = pose;
    captainQueue.push_back(std::move(line));
    // While the narrator hides, the line waits for the hide to end (OnCaptainQueueEndedEvent).
    if (!captainInUse) CaptainDequeue(true);
}

// With isFresh false the panel is already on screen: the line's delay is ignored, no show is
// scheduled, and the caller has to turn typing on.
void CaptainController::CaptainDequeue(bool isFresh) {
    if (captainQueue.empty()) return;
    ListenToAnimator();
    activeQueue = std::move(captainQueue.front());
    captainQueue.pop_front();
    _hiding = false;
    // A show still waiting for an earlier line would otherwise appear in the middle of this one.
    if (_showRoutine) StopCoroutine(_showRoutine);
    _showRoutine = {};

    // A negative pose turns into a huge index here, so the single range test below catches it too.
    const auto pose = static_cast<size_t>(activeQueue.pose);
    if (pose < captainPoses.size()) {
        captainReferences.SetCaptainPose(captainPoses[pose]);
    } else {
        ZeltaLogger::LogWarning("[Captain] No portrait for pose " + std::to_string(pose) + "; the portrait stays.", this);
    }
    if (engine::GameObject* bg = bgPanel.Get()) bg->SetActive(activeQueue.useBackground);
    // The panel sits 50 units above the line's posY: -475 places it at -425.
    if (engine::RectTransform* panel = controlPanel.Get()) panel->SetAnchoredPosition({0.0f, activeQueue.posY + 50.0f});
    captainInUse = true;
    SetForMessage(activeQueue.localID);
    if (!isFresh) return;
    engine::Ref<CaptainController> self(this);
    _showRoutine = StartCoroutine(ZeltaSDK::Timer::RunAfter(activeQueue.delay, [self] {
        if (self && self->captainInUse) self->captainReferences.ShowCaptain();
    }));
}

// ---- text -------------------------------------------------------------------------------------------

std::string CaptainController::WrapMessage(const std::string& text, int32_t limit) {
    // Each word keeps a trailing space, and a break follows a word when the next one would bring
    // the count to the limit. With limit 10, "one two three" counts 4, then 8; adding 6 gives 14,
    // so the result is "one two <br>three " with the last space kept. A single word longer than
    // the limit is not split.
    if (text.empty()) return {};
    std::vector<std::string> words;
    for (size_t start = 0;;) {
        const size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start) + " ");
        if (space == std::string::npos) break;
        start = space + 1;
    }
    // Counts code points rather than bytes, so accented or non-Latin letters weigh one each.
    auto length = [](const std::string& word) { return static_cast<int32_t>(engine::Utf8::Decode(word).size()); };
    std::string out;
    int32_t count = 0;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        out += words[i];
        count += length(words[i]);
        if (length(words[i + 1]) + count >= limit) {
            out += kLineBreak;
            count = 0;
        }
    }
    out += words.back();
    return out;
}

void CaptainController::SetForMessage(int32_t localID) {
    captainReferences.SetMessage("");
    std::string text = Localizator::Localize(localID, "");
    if (localID == kRaceAimTextId)
        ReplaceAll(text, "XX", std::to_string(ZeltaSDK::RaceEventDataModel::AimedLevelCount().Value()));
    // Wrapping comes after the number is filled in, so its digits count towards the line length.
    targetMessage = WrapMessage(text, charLimit);
    // Decoded once so that typing can step by character and never cuts a multi-byte one.
    _target = engine::Utf8::Decode(targetMessage);
    currentCharIndex = 0;
    nextCharTimer = 0.0f;
    editedMessage.clear();
}

// ---- typing -----------------------------------------------------------------------------------------

void CaptainController::Update() {
    if (!canWriteMessage) return;
    nextCharTimer += engine::Time::deltaTime();
    if (nextCharTimer < delayTimeBetweenChar) return;
    // Tested one interval after the last character, so a tap within that interval still counts as
    // a tap during typing. An empty text ends here before TypeNext could index it.
    if (currentCharIndex >= static_cast<int32_t>(_target.size())) {
        canWriteMessage = false;
        return;
    }
    // The timer restarts from zero instead of keeping the remainder, so at most one step is typed
    // per frame. At 60 frames a second and a 0.02 delay, that is a step every second frame.
    nextCharTimer = 0.0f;
    TypeNext();
}

void CaptainController::TypeNext() {
    // The caller guarantees that currentCharIndex is below the size. A tag right behind the typed
    // character goes in with it, so "a <br>b" shows "a", then "a <br>", then "a <br>b", and no
    // half tag reaches the box.
    const auto size = static_cast<int32_t>(_target.size());
    // A tag goes in whole: up to its closing '>' (four characters for "<br>").
    auto appendTag = [&] {
        int32_t end = currentCharIndex;
        while (end < size && _target[static_cast<size_t>(end)] != U'>') ++end;
        // Without a closing '>' four characters are taken, or fewer at the end: "<3 you" adds "<3
        // y".
        end = end < size ? end + 1 : std::min(size, currentCharIndex + 4);
        for (; currentCharIndex < end; ++currentCharIndex)
            engine::Utf8::Append(editedMessage, _target[static_cast<size_t>(currentCharIndex)]);
    };
    if (_target[static_cast<size_t>(currentCharIndex)] == U'<') {
        appendTag();
    } else {
        engine::Utf8::Append(editedMessage, _target[static_cast<size_t>(currentCharIndex)]);
        ++currentCharIndex;
    }
    if (currentCharIndex < size && _target[static_cast<size_t>(currentCharIndex)] == U'<') appendTag();
    captainReferences.SetMessage(editedMessage);
}

// ---- taps -------------------------------------------------------------------------------------------

void CaptainController::EndActiveLineAtOnce() {
    // The flags are cleared before the dequeue, which sets captainInUse again if a line is
    // waiting. With an empty queue they stay clear and the narrator remains off.
    captainInUse = false;
    canWriteMessage = false;
    _hiding = false;
    _transitionPending = false;
    if (_showRoutine) StopCoroutine(_showRoutine);
    _showRoutine = {};
    captainReferences.HideCaptainInstant();
    CaptainDequeue(true);
}

void CaptainController::SkipCaptainMessage() {
    // Nothing is on screen, or the last line is already on its way out.
    if (!captainInUse || _hiding) return;
    if (canWriteMessage) {
        EndActiveLineAtOnce();
        return;
    }
    // The next line stays in the queue until OnCaptainTransition takes it; only the box is emptied
    // now.
    if (!captainQueue.empty()) {
        currentCharIndex = 0;
        nextCharTimer = 0.0f;
        editedMessage.clear();
        captainReferences.SetMessage("");
        _transitionPending = true;
        captainReferences.TransitionCaptain();
        return;
    }
    // The stored flag lets this event go out once, when the last line is tapped away at level 0.
    if (DataModel::CurrentLevel().Value() == 0 && !DataModel::FtueStreetCopCaptainSkip().Value()) {
        DataModel::FtueStreetCopCaptainSkip().SetValue(true);
        AmplitudeManager::SendFTUEEvent(2, kStreetCopFunnel, 3, "tutorial_captain_skipped", false);
    }
    // captainInUse stays true during the hide, so lines sent meanwhile wait in the queue.
    _hiding = true;
    captainReferences.HideCaptain();
}

void CaptainController::SkipCaptainWhenTutorial() {
    // Unlike a tap, this also cuts a hide or transition that is under way.
    if (captainInUse) EndActiveLineAtOnce();
}

void CaptainController::OnPointerDown() { PressTween(kPressedScale); }

void CaptainController::OnPointerUp() { PressTween(1.0f); }

void CaptainController::PressTween(float scale) {
    engine::RectTransform* panel = controlPanel.Get();
    if (!panel) return;
    // A quick release would otherwise leave two tweens pulling at the same scale.
    _pressTween.Kill();
    _pressTween = engine::Tweens::Scale(*panel, scale, kPressSeconds);
}

// ---- animator callbacks -----------------------------------------------------------------------------

void CaptainController::OnCaptainQueueStartedEvent() {
    // A show that was cut short by a skip or a hide starts no typing.
    if (!captainInUse || _hiding) return;
    canWriteMessage = true;
}

void CaptainController::OnCaptainTransition() {
    // Once per transition, even when a blend lets the clip's event pass twice.
    if (!_transitionPending) return;
    _transitionPending = false;
    // The queue can have been emptied since the tap; the narrator then leaves as after a last
    // line.
    if (captainQueue.empty()) {
        _hiding = true;
        captainReferences.HideCaptain();
        return;
    }
    CaptainDequeue(false);
    canWriteMessage = true;
}

void CaptainController::OnCaptainQueueEndedEvent() {
    // Only the end of the hide that the last tap started; a stale event of a cut hide is ignored.
    if (!_hiding) return;
    _hiding = false;
    captainInUse = false;
    canWriteMessage = false;
    // Switched off before the dequeue, because the next line's show switches the view on again.
    captainReferences.SetViewShown(false);
    // A line sent while the narrator was hiding starts now rather than waiting for another one.
    CaptainDequeue(true);
}

// ---- introductions ----------------------------------------------------------------------------------

void CaptainController::LoadCaptainCaptainFromLevel(int32_t level) {
    auto& shown = DataModel::IsCaptainShowedLevels();
    const auto& entries = shown.Value();
    if (!entries) return;
    if (level < 0) {
        ZeltaLogger::LogWarning("[Captain] No level type " + std::to_string(level) + " to introduce.", this);
        return;
    }
    if (level >= static_cast<int32_t>(entries->size()) || (*entries)[static_cast<size_t>(level)]) return;
    // Marked before the table is consulted, so a listed level type without an introduction, such
    // as 8, is marked too and stays silent.
    shown.SetItem(level, true);
    if (level >= static_cast<int32_t>(kIntroductions.size())) return;
    if (level == 0 && DataModel::CurrentLevel().Value() == 0 && !DataModel::FtueStreetCopCaptainStart().Value()) {
        DataModel::FtueStreetCopCaptainStart().SetValue(true);
        AmplitudeManager::SendFTUEEvent(2, kStreetCopFunnel, 2, "tutorial_captain_start", false);
    }
    // For level type 2 the first call makes 892 active at once and 893 waits in the queue.
    for (const IntroLine& line : kIntroductions[static_cast<size_t>(level)])
        SendCaptainMessage(line.localID, line.pose, true, line.posY, 0.0f);
}

// Only the name changes now; queued lines hold ids and are localized when dequeued, while the
// active line keeps its text.
void CaptainController::ReLocalize() { captainReferences.SetCaptainName(); }
