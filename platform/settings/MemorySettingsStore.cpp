/*
 * Keeps settings in an ordered map, so a listing comes out sorted by key without a sort of its
 * own. Both setters go through Store, which replaces the whole entry along with its kind, and the
 * getters go through Find and check the kind before they use a value.
 */
#include "platform/settings/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key) const {
    const SettingEntry* entry = Find(key);
    if (entry == nullptr || entry->kind != SettingKind::Int) {
        return 0;
    }
    // Nothing is lost in the narrowing: Int entries come only from SetInt, which takes an int.
    return static_cast<int>(entry->intValue);
}

std::string MemorySettingsStore::GetString(std::string_view key) const {
    const SettingEntry* entry = Find(key);
    if (entry == nullptr || entry->kind != SettingKind::String) {
        return {};
    }
    return entry->stringValue;
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    Store({std::string(key), SettingKind::Int, value, {}});
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    Store({std::string(key), SettingKind::String, 0, std::string(value)});
}

bool MemorySettingsStore::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void MemorySettingsStore::Delete(std::string_view key) {
    if (auto found = entries_.find(key); found != entries_.end()) {
        entries_.erase(found);
    }
}

std::vector<SettingEntry> MemorySettingsStore::List() const {
    std::vector<SettingEntry> entries;
    entries.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        entries.push_back(entry);
    }
    return entries;
}

const SettingEntry* MemorySettingsStore::Find(std::string_view key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void MemorySettingsStore::Store(SettingEntry entry) {
    // The map key is a separate copy because the entry must keep its own key filled for List to
    // return.
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

}  // namespace engine
