#pragma once
// What a failed file read raises: the file is not there, or it could not be read.
#include "engine/runtime/Errors.h"

namespace Zelta::Utils {

struct FileNotFoundException : engine::EngineError {
    using engine::EngineError::EngineError;
    const char* TypeName() const noexcept override { return "FileNotFoundException"; }
};

struct IOException : engine::EngineError {
    using engine::EngineError::EngineError;
    const char* TypeName() const noexcept override { return "IOException"; }
};

}  // namespace Zelta::Utils
