#pragma once
// The rate-me popup, run locally. Every call of the game is recorded in order, one text per call
// ("Show 7 ignoreGlobal=1 forceCustom=0", "Trigger 7", "Increment 7 force=0", "Decrement 7"); each
// counter is a plain count that triggers, increments and decrements move. A show puts the dialog on
// screen as an overlay, told to the presenter ("rate-me: ..."), until it is answered: rate now,
// later, or never. A request while the dialog is on screen is the same dialog, not a second one.
// The answer is kept in rateme.json in the data folder (engine::Application::persistentDataPath();
// memory only while that is unset), as a phone keeps it across starts:
//   {"answer": "later", "answeredUtc": "2026-03-10T09:00:00.0000000Z"}
// After "now" or "never" no dialog shows again; after "later" none shows until kLaterHours have
// passed on the device clock. Nothing leaves the machine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/rateme/RateMeService.h"

namespace sdk::rateme {

class LocalRateMeService : public RateMeService {
public:
    enum class Answer { RateNow, Later, Never };
    // The question until the game gives one.
    static constexpr const char* kDialogText = "Enjoying the game? Rate it in the store!";
    static constexpr const char* kFileName = "rateme.json";
    // How long "later" keeps the dialog away.
    static constexpr int32_t kLaterHours = 24;

    const std::vector<std::string>& Calls() const { return calls_; }
    // The dialogs shown so far.
    int32_t ShownCount() const { return shown_; }
    // A counter's count; 0 for one never touched.
    int32_t Counter(int32_t counterId) const;
    // The counter of the dialog on screen, if one is.
    std::optional<int32_t> OnScreen() const { return onScreen_; }

    // Answers the dialog on screen; false when none is.
    bool AnswerDialog(Answer answer);
    // Receives one line for each thing the player sees happen ("rate-me: ...").
    void SetPresenter(std::function<void(const std::string&)> presenter) { presenter_ = std::move(presenter); }
    // How a text is drawn on the screen that shows the dialog (right-to-left languages turned
    // around); as given when unset.
    void SetTextDisplay(std::function<std::string(const std::string&)> display) { display_ = std::move(display); }
    const std::string& DialogText() const { return dialogText_; }
    // What is on screen now, one line each.
    std::vector<std::string> Presentation() const;

    void SetDialogText(const std::string& text) override { dialogText_ = text; }
    void ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) override;
    void TriggerCounter(int32_t counterId) override;
    void IncrementCounter(int32_t counterId, bool force) override;
    void DecrementCounter(int32_t counterId) override;

private:
    void Present(const std::string& line) const;
    std::string ShownDialog() const;
    // The answer kept from an earlier run, read at the first request.
    void EnsureLoaded();
    void Load(const std::filesystem::path& file);
    void Save() const;
    bool Waiting() const;

    std::vector<std::string> calls_;
    std::map<int32_t, int32_t> counters_;
    int32_t shown_ = 0;
    std::optional<int32_t> onScreen_;
    bool loaded_ = false;
    std::optional<Answer> answer_;  // the last answer, this run or an earlier one
    int64_t answeredUtcTicks_ = 0;
    std::function<void(const std::string&)> presenter_;
    std::function<std::string(const std::string&)> display_;
    std::string dialogText_ = kDialogText;
};

}  // namespace sdk::rateme
