/*
 * Turns exceptions into text for the log; the other two functions lead to DescribeException, which
 * picks the label by trying casts in order.
 */
#include "engine/runtime/Errors.h"

#include <exception>
#include <typeinfo>

namespace engine {

std::string DescribeException(const std::exception& e) {
    // Engine errors carry their own label: an ArgumentError with the text "x" gives
    // "ArgumentError: x".
    if (auto* ee = dynamic_cast<const EngineError*>(&e)) return std::string(ee->TypeName()) + ": " + e.what();
    if (dynamic_cast<const std::out_of_range*>(&e)) return std::string("IndexOutOfRange: ") + e.what();
    if (dynamic_cast<const std::invalid_argument*>(&e)) return std::string("ArgumentError: ") + e.what();
    if (dynamic_cast<const std::bad_cast*>(&e)) return std::string("InvalidCast: ") + e.what();
    return std::string("Exception: ") + e.what();
}

std::string DescribeCurrentException() {
    try {
        // Call this from a catch block; a bare throw with no current exception terminates the
        // program.
        throw;
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        return "Exception: unknown";
    }
}

}  // namespace engine

namespace engine {
std::string DescribeExceptionPtr(const std::exception_ptr& error) {
    if (!error) return "Exception: none";
    try {
        // Rethrown to make it the current exception, which DescribeCurrentException needs.
        std::rethrow_exception(error);
    } catch (...) {
        return DescribeCurrentException();
    }
}
}  // namespace engine
