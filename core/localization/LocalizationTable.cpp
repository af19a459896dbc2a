/*
 * Keeps the texts in a vector for their order and maps each id to its position there.
 */
#include "core/localization/LocalizationTable.h"

void LocalizationTable::Set(int32_t id, std::string text) {
    // The size before the append is the new entry's position.
    auto [it, added] = index_.try_emplace(id, entries_.size());
    if (added) {
        entries_.emplace_back(id, std::move(text));
    } else {
        entries_[it->second].second = std::move(text);
    }
}

const std::string* LocalizationTable::Find(int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}
