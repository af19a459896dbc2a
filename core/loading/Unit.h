#pragma once
// The empty value of a stream that only reports that something happened.
namespace Zelta::Utils {

struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace Zelta::Utils
