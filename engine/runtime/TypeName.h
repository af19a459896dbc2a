#pragma once
#include <string>
#include <typeinfo>

namespace engine {
// The readable class name of an object's dynamic type, namespaces included.
std::string DemangledTypeName(const std::type_info& type);
template <class T>
std::string DemangledTypeName(const T& value) {
    return DemangledTypeName(typeid(value));
}
}  // namespace engine
