#pragma once
// The engine's log console. Text is kept verbatim (rich-text tags included); sinks are pluggable so
// the host prints, tests read, and the crash-report stand-in keeps lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string contextName;  // name of the linked object, empty without one
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Keeps every entry; what tests read.
class MemoryLogSink : public LogSink {
public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    std::vector<LogEntry> entries;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { entries.clear(); }
};

// The log console: a process-wide list of sinks. Main thread only, like the rest of the engine.
class Debug {
public:
    static void Log(std::string_view text, const Object* context = nullptr);
    static void LogWarning(std::string_view text, const Object* context = nullptr);
    static void LogError(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
};

// The crash-report service as the game sees it: custom keys and breadcrumb log lines.
class CrashReportSink {
public:
    virtual ~CrashReportSink() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
};

// Records what it was given; the default sink until the SDK layer installs its own.
class RecordingCrashReportSink : public CrashReportSink {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override { lines.push_back(line); }
    std::string CustomKey(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<std::string> lines;
};

class CrashReport {
public:
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void Log(const std::string& line);
    // Installs the sink; null restores a fresh recording sink.
    static void SetSink(std::shared_ptr<CrashReportSink> sink);
    static CrashReportSink& Sink();
};

}  // namespace engine
