#pragma once

#include <functional>
#include <map>

#include "platform/settings/SettingsStore.h"

namespace engine {

// Settings that live as long as the object: for tests, and the fallback when
// no store file can be used.
class MemorySettingsStore final : public SettingsStore {
public:
    int GetInt(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    std::vector<SettingEntry> List() const override;

private:
    const SettingEntry* Find(std::string_view key) const;
    void Store(SettingEntry entry);

    std::map<std::string, SettingEntry, std::less<>> entries_;
};

}  // namespace engine
