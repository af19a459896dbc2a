#pragma once
// The exceptions the engine and the game raise. Bad data at run time is logged and falls back;
// these are for the paths where the game lets an error reach its caller.
#include <stdexcept>
#include <exception>
#include <string>

namespace engine {

struct EngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
    virtual const char* TypeName() const noexcept { return "EngineError"; }
};

#define ZELTA_ENGINE_ERROR(Name)                                                   \
    struct Name : EngineError {                                                    \
        using EngineError::EngineError;                                            \
        const char* TypeName() const noexcept override { return #Name; }           \
    };

// Dereferencing a Ref whose target has been destroyed.
ZELTA_ENGINE_ERROR(MissingReference)
ZELTA_ENGINE_ERROR(FormatError)
ZELTA_ENGINE_ERROR(InvalidCast)
ZELTA_ENGINE_ERROR(IndexOutOfRange)
ZELTA_ENGINE_ERROR(NotSupported)
ZELTA_ENGINE_ERROR(NotImplemented)
ZELTA_ENGINE_ERROR(ArgumentError)
ZELTA_ENGINE_ERROR(InvalidOperation)

#undef ZELTA_ENGINE_ERROR

// "Type: message" for any exception, the form the log prints.
std::string DescribeException(const std::exception& e);
std::string DescribeCurrentException();

}  // namespace engine

namespace engine {
std::string DescribeExceptionPtr(const std::exception_ptr& error);
}  // namespace engine
