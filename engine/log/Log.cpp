/*
 * Hands each log entry to the registered sinks in the order they were added, and passes
 * crash-report keys and lines to one replaceable sink. Both live in function-local statics, built
 * on first use, so code running during static initialization can already log. Without a registered
 * sink a log entry is dropped, while the crash side starts with a recording sink.
 */
#include "engine/log/Log.h"

#include <algorithm>

#include "engine/objects/Object.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
std::shared_ptr<CrashReportSink>& CrashSink() {
    static std::shared_ptr<CrashReportSink> sink = std::make_shared<RecordingCrashReportSink>();
    return sink;
}
}  // namespace

std::vector<std::string> MemoryLogSink::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool MemoryLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching entries, not occurrences: a fragment found twice in one text adds one.
size_t MemoryLogSink::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

void Debug::Log(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Debug::Write(LogLevel level, std::string_view text, const Object* context) {
    LogEntry entry{level, std::string(text), context ? context->name : std::string()};
    // A sink may add or remove sinks while writing; walk a snapshot.
    auto sinks = Sinks();
    // The copied pointers keep a sink alive if it is removed during the loop; it still gets this
    // entry, and one added now starts with the next.
    for (auto& sink : sinks) sink->Write(entry);
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) { Sinks().push_back(std::move(sink)); }

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = Sinks();
    // Takes out each registration of this sink, so one added twice is gone after a single call.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::ClearSinks() { Sinks().clear(); }

void RecordingCrashReportSink::SetCustomKey(const std::string& key, const std::string& value) {
    // Overwriting in place keeps one pair per key, in the order the keys were first set.
    for (auto& kv : keys)
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    keys.emplace_back(key, value);
}

std::string RecordingCrashReportSink::CustomKey(const std::string& key) const {
    for (const auto& kv : keys)
        if (kv.first == key) return kv.second;
    return {};
}

void CrashReport::SetCustomKey(const std::string& key, const std::string& value) { CrashSink()->SetCustomKey(key, value); }
void CrashReport::Log(const std::string& line) { CrashSink()->Log(line); }
void CrashReport::SetSink(std::shared_ptr<CrashReportSink> sink) {
    // The pointer must not become null, because the methods around this one dereference it
    // unchecked.
    CrashSink() = sink ? std::move(sink) : std::make_shared<RecordingCrashReportSink>();
}
CrashReportSink& CrashReport::Sink() { return *CrashSink(); }

}  // namespace engine
