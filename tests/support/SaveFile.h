#pragma once
// What host scenarios need around a run: a fresh folder, the saved state read and edited in the
// store the host leaves behind (prefs.sqlite in the data folder), and the analytics it wrote there.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zelta::testsupport {

// A path of that name under the temporary directory, this process's own (runs side by side never
// share one); whatever lies there when the program ends is removed, unless a test failed.
std::filesystem::path TempPath(const std::string& name);
// An empty folder at TempPath(name).
std::filesystem::path FreshDir(const std::string& name);
// TempPath(name) with nothing left at it, for the host to create.
std::filesystem::path UnusedPath(const std::string& name);

// Sets a stored integer (a key the save already holds) in data/prefs.sqlite.
void SetStored(const std::filesystem::path& data, const std::string& key, int value);
// Stores a key whether or not the save holds it yet: an integer, or a text (arrays as "a,b,c").
void StoreInt(const std::filesystem::path& data, const std::string& key, int value);
void StoreText(const std::filesystem::path& data, const std::string& key, const std::string& value);
// Removes a stored key: the game reads its default again.
void ForgetStored(const std::filesystem::path& data, const std::string& key);
// The stored integer, or -1 when the key or the file is missing.
int StoredInt(const std::filesystem::path& data, const std::string& key);
// The stored value as the store holds it (an array as its text), or "<none>" when missing.
std::string StoredText(const std::filesystem::path& data, const std::string& key);

// Every line of data/analytics.jsonl, parsed, across all runs on that folder.
std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& data);

}  // namespace zelta::testsupport
