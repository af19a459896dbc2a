/*
 * Turns a stored scalar into display text, choosing the format by type at compile time, and
 * instantiates the class for its seven value types.
 */
#include "persistence/ZeltaData.h"

#include "engine/culture/CultureInfo.h"
#include "engine/culture/NumberFormat.h"

namespace ZeltaSDK {

template <class T>
std::string ZeltaData<T>::ToString() const {
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
        return engine::NumberFormat::FormatInt(data_);
    else if constexpr (std::is_same_v<T, float>)
        return engine::NumberFormat::FormatFloat(data_, engine::CultureInfo::CurrentCulture());
    else if constexpr (std::is_same_v<T, bool>)
        return data_ ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::string>)
        return data_;
    else
        return data_.ToString();  // DateTime in the device culture, TimeSpan in the constant form
}

// The header declares these instantiations extern and ToString is defined only here, so a new
// value type needs a line in both lists.
template class ZeltaData<int32_t>;
template class ZeltaData<float>;
template class ZeltaData<int64_t>;
template class ZeltaData<std::string>;
template class ZeltaData<bool>;
template class ZeltaData<engine::DateTime>;
template class ZeltaData<engine::TimeSpan>;

}  // namespace ZeltaSDK
