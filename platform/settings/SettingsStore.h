#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SettingKind { Int, String };

struct SettingEntry {
    std::string key;
    SettingKind kind;
    std::int64_t intValue;
    std::string stringValue;
};

// Named integers and strings that persist between processes. A key holds one
// kind at a time: setting it with the other kind replaces the old value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // 0 when the key is absent or holds a string.
    virtual int GetInt(std::string_view key) const = 0;
    // "" when the key is absent or holds an integer.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    // Deleting an absent key does nothing.
    virtual void Delete(std::string_view key) = 0;
    // Every entry, sorted by key.
    virtual std::vector<SettingEntry> List() const = 0;
};

}  // namespace engine
