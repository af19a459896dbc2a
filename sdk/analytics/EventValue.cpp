/*
 * Names the kind a value holds; the case numbers follow the order of Variant's alternatives.
 */
#include "sdk/analytics/EventValue.h"

namespace sdk::analytics {

const char* EventValue::KindName() const {
    switch (value_.index()) {
        case 0: return "text";
        case 1: return "int";
        case 2: return "float";
        default: return "bool";
    }
}

}  // namespace sdk::analytics
