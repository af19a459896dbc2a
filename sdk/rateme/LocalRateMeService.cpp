/*
 * Runs the rate dialog as a small state machine. ShowRateBox puts it on screen unless one is
 * already up or the kept answer still holds; AnswerDialog takes it down, stamps the answer with
 * the UTC time and saves it. The file is read lazily, so both methods call EnsureLoaded before
 * they use answer_. Counters are tallied but have no say in whether the dialog shows.
 */
#include "sdk/rateme/LocalRateMeService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "sdk/StandInFiles.h"

namespace sdk::rateme {

namespace {
constexpr const char* kAnswers = "answer with rate now, rate later or rate never";

using Answer = LocalRateMeService::Answer;
// Load and Save share this table, so a name that is written can also be read back.
constexpr struct {
    Answer answer;
    const char* name;
} kAnswerNames[] = {{Answer::RateNow, "now"}, {Answer::Later, "later"}, {Answer::Never, "never"}};

std::filesystem::path DataFile() { return sdk::StandInFile(LocalRateMeService::kFileName); }

}  // namespace

// With an empty path loaded_ stays false, so a later call tries again; once there is a path, the
// file is read at most once.
void LocalRateMeService::EnsureLoaded() {
    if (loaded_) return;
    const auto file = DataFile();
    if (file.empty()) return;
    loaded_ = true;
    if (std::filesystem::exists(file)) Load(file);
}

void LocalRateMeService::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value. That is not an object, so both
    // lookups become end() and it takes the same error path as a missing field.
    const auto document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    const auto answer = document.is_object() ? document.find("answer") : document.end();
    const auto when = document.is_object() ? document.find("answeredUtc") : document.end();
    engine::DateTime answered;
    if (answer != document.end() && answer->is_string() && when != document.end() && when->is_string() &&
        engine::DateTime::TryParseIso8601(when->get<std::string>(), answered)) {
        for (const auto& known : kAnswerNames)
            if (*answer == known.name) {
                // Name and time have both been understood by now, so the two members change
                // together and a damaged file leaves no half answer.
                answer_ = known.answer;
                answeredUtcTicks_ = answered.ToUniversalTime().Ticks();
                return;
            }
    }
    // A damaged file stands for a player who has not answered yet.
    engine::Debug::LogError("Rate-me: " + file.string() + " is not usable; the player counts as not asked yet.");
}

void LocalRateMeService::Save() const {
    const auto file = DataFile();
    if (file.empty() || !answer_) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& known : kAnswerNames)
        if (known.answer == *answer_) document["answer"] = known.name;
    document["answeredUtc"] = engine::DateTime(answeredUtcTicks_, engine::DateTimeKind::Utc).ToString("o");
    const bool written = sdk::WriteAside(file, document.dump(2) + "\n");
    if (!written) engine::Debug::LogError("Rate-me: cannot write " + file.string() + "; the answer lasts this run only.");
}

// For an answer of later given at 09:00 UTC, 23.5 hours on still waits, while exactly 24 hours on
// does not.
bool LocalRateMeService::Waiting() const {
    if (!answer_) return false;
    if (*answer_ != Answer::Later) return true;
    const engine::DateTime answered(answeredUtcTicks_, engine::DateTimeKind::Utc);
    // A clock set back before the answer keeps waiting rather than asking at once.
    return (engine::DateTime::UtcNow() - answered).TotalHours() < kLaterHours;
}

int32_t LocalRateMeService::Counter(int32_t counterId) const {
    const auto it = counters_.find(counterId);
    return it == counters_.end() ? 0 : it->second;
}

void LocalRateMeService::Present(const std::string& line) const {
    if (presenter_) presenter_("rate-me: " + line);
}

std::string LocalRateMeService::ShownDialog() const {
    return "\"" + (display_ ? display_(dialogText_) : dialogText_) + "\"";
}

// The call is recorded before any refusal, so Calls also lists requests that showed nothing, while
// shown_ counts real dialogs. Both flags are recorded and otherwise unused.
void LocalRateMeService::ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) {
    calls_.push_back("Show " + std::to_string(counterId) + " ignoreGlobal=" + (ignoreGlobalCounter ? "1" : "0") +
                     " forceCustom=" + (forceCustomPopup ? "1" : "0"));
    EnsureLoaded();
    // One dialog at a time, and none while the player's answer holds.
    if (onScreen_ || Waiting()) return;
    onScreen_ = counterId;
    ++shown_;
    Present("dialog on screen: " + ShownDialog() + "; " + kAnswers);
}

bool LocalRateMeService::AnswerDialog(Answer answer) {
    if (!onScreen_) return false;
    onScreen_.reset();
    // Loading must come before the assignment, or a first load at the next request would replace
    // the new answer with the older one from the file.
    EnsureLoaded();
    answer_ = answer;
    answeredUtcTicks_ = engine::DateTime::UtcNow().Ticks();
    Save();
    switch (answer) {
        case Answer::RateNow: Present("rated; the store page opens"); break;
        case Answer::Later: Present("the player will rate later"); break;
        case Answer::Never: Present("the player never wants to be asked"); break;
    }
    return true;
}

std::vector<std::string> LocalRateMeService::Presentation() const {
    if (!onScreen_) return {};
    return {"rate-me on screen: " + ShownDialog() + "; " + kAnswers};
}

void LocalRateMeService::TriggerCounter(int32_t counterId) {
    calls_.push_back("Trigger " + std::to_string(counterId));
    ++counters_[counterId];
}

void LocalRateMeService::IncrementCounter(int32_t counterId, bool force) {
    calls_.push_back("Increment " + std::to_string(counterId) + " force=" + (force ? "1" : "0"));
    ++counters_[counterId];
}

void LocalRateMeService::DecrementCounter(int32_t counterId) {
    calls_.push_back("Decrement " + std::to_string(counterId));
    // A counter not touched before starts at 0, so its first decrement leaves -1; there is no
    // lower bound.
    --counters_[counterId];
}

}  // namespace sdk::rateme
