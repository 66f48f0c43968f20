/*
 * Typed reads and writes over one hash table from string keys to an int, a float or a string.
 * Reads go through Find and fall back to the caller's default when the key is missing or holds
 * another type. Writes go through Slot, which creates the entry on demand, so a key takes the type
 * of its last write.
 */
#include "platform/store/detail/SettingValues.h"

namespace platform::detail {

const SettingValue* SettingValues::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

int SettingValues::GetInt(std::string_view key, int defaultValue) const {
    const SettingValue* value = Find(key);
    // get_if gives null on a type mismatch, so nothing is converted: a key holding float 2.0, read
    // here with default 5, gives 5.
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

float SettingValues::GetFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = Find(key);
    const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string SettingValues::GetString(std::string_view key, std::string_view defaultValue) const {
    const SettingValue* value = Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string(defaultValue);
}

SettingValue& SettingValues::Slot(std::string_view key) {
    // Looking up first keeps a rewrite of an existing key free of allocations.
    auto found = _values.find(key);
    if (found != _values.end()) {
        return found->second;
    }
    // The new entry holds int 0, the variant's first alternative, until the caller assigns over
    // it.
    return _values.emplace(std::string(key), SettingValue{}).first->second;
}

void SettingValues::SetInt(std::string_view key, int value) {
    Slot(key) = value;
}

void SettingValues::SetFloat(std::string_view key, float value) {
    Slot(key) = value;
}

void SettingValues::SetString(std::string_view key, std::string_view value) {
    SettingValue& slot = Slot(key);
    // Assigning into a string already there can reuse its buffer; a number is replaced by a new
    // string.
    if (auto* text = std::get_if<std::string>(&slot)) {
        text->assign(value);
    } else {
        slot = std::string(value);
    }
}

bool SettingValues::Erase(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return false;
    }
    _values.erase(found);
    return true;
}

}  // namespace platform::detail
