/*
 * Joins a level's prefix and the message text into one string, so the engine log gets it whole.
 */
#include "core/runtime/ZeltaLogger.h"

namespace Zelta::Utils {

void ZeltaLogger::Write(engine::LogLevel level, std::string_view prefix, const std::string& text,
                        const engine::Object* context) {
    std::string line;
    line.reserve(prefix.size() + text.size());
    line.append(prefix).append(text);
    engine::Debug::Write(level, line, context);
}

}  // namespace Zelta::Utils
