/*
 * Passes each settings call straight to _values, which holds the entries and decides what a
 * missing key or another type gives. No change is tracked for a later write, so a set or delete is
 * finished as soon as the call returns.
 */
#include "platform/store/InMemorySettingsStore.h"

namespace platform {

int InMemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float InMemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

std::string InMemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void InMemorySettingsStore::SetInt(std::string_view key, int value) {
    _values.SetInt(key, value);
}

void InMemorySettingsStore::SetFloat(std::string_view key, float value) {
    _values.SetFloat(key, value);
}

void InMemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    _values.SetString(key, value);
}

bool InMemorySettingsStore::HasKey(std::string_view key) const {
    return _values.Has(key);
}

// There is no stored copy to update afterwards, so the result of Erase is not needed here.
void InMemorySettingsStore::DeleteKey(std::string_view key) {
    _values.Erase(key);
}

void InMemorySettingsStore::DeleteAll() {
    _values.Clear();
}

}  // namespace platform
