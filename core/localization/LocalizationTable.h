#pragma once
// Text id to text, enumerated in the order in which ids were first added (a later value for an id
// replaces the text in place).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class LocalizationTable {
public:
    void Set(int32_t id, std::string text);
    // The text of `id`, or null.
    const std::string* Find(int32_t id) const;
    bool Contains(int32_t id) const { return index_.count(id) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<int32_t, std::string>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<int32_t, std::string>> entries_;
    std::unordered_map<int32_t, size_t> index_;
};
