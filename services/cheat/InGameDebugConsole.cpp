/*
 * Mirrors the engine's log into an on-screen text. Awake registers a sink that collects entries,
 * LateUpdate rebuilds the text from them, and OnDestroy unregisters the sink before letting go of
 * it.
 */
#include "services/cheat/InGameDebugConsole.h"

#include <deque>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UIText.h"

namespace Zelta::Game::Component::Cheat {

class InGameDebugConsole::Sink : public engine::LogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        const char* level = entry.level == engine::LogLevel::Error     ? "error: "
                            : entry.level == engine::LogLevel::Warning ? "warning: "
                                                                       : "";
        // Trimming from the front drops the oldest entry: with kLines at 12, the thirteenth entry
        // pushes out the first. An entry counts as one line even when its text contains line
        // breaks.
        lines.push_back(level + entry.text);
        while (lines.size() > kLines) lines.pop_front();
    }
    std::deque<std::string> lines;
};

void InGameDebugConsole::Awake() {
    sink_ = std::make_shared<Sink>();
    engine::Debug::AddSink(sink_);
}

void InGameDebugConsole::OnDestroy() {
    if (sink_) engine::Debug::RemoveSink(sink_);
    sink_.reset();
}

std::string InGameDebugConsole::Lines() const {
    std::string out;
    if (!sink_) return out;
    for (const auto& line : sink_->lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

void InGameDebugConsole::LateUpdate() {
    engine::UIText* text = output.Get();
    // The string is built only while the text is active; the sink goes on collecting meanwhile, so
    // reopening the panel shows the latest entries.
    if (text && text->gameObject().activeInHierarchy()) text->SetText(Lines());
}

}  // namespace Zelta::Game::Component::Cheat
