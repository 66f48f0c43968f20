/*
 * Keeps a name-to-value table in a vector whose first _count entries are live, while the rest are
 * spare storage left by Clear. Each Set ends in Slot, which finds the live entry or opens one, and
 * the caller then puts the value in. Lookups scan the live entries one by one, so their cost grows
 * with the number of names.
 */
#include "services/analytics/core/AnalyticsParameters.h"

namespace Dravik::Analytics {

// An opened entry may still hold the value of an earlier fill, so the caller must assign one. With
// three stored entries after Clear, the first three new names reuse them and the fourth grows the
// vector, which invalidates references and pointers to entries.
AnalyticsParameters::Entry& AnalyticsParameters::Slot(std::string_view name) {
    for (std::size_t i = 0; i < _count; ++i) {
        if (_entries[i].name == name) {
            return _entries[i];
        }
    }
    if (_count == _entries.size()) {
        _entries.emplace_back();
    }
    Entry& entry = _entries[_count++];
    // assign() keeps the old buffer when it is large enough.
    entry.name.assign(name);
    return entry;
}

void AnalyticsParameters::Set(std::string_view name, std::string_view text) {
    Entry& entry = Slot(name);
    // A string left in the slot, even from before Clear, is overwritten in its own buffer.
    if (auto* current = std::get_if<std::string>(&entry.value)) {
        current->assign(text);
    } else {
        entry.value.emplace<std::string>(text);
    }
}

void AnalyticsParameters::Set(std::string_view name, bool value) {
    Slot(name).value = value;
}
void AnalyticsParameters::Set(std::string_view name, std::int32_t value) {
    Slot(name).value = value;
}
void AnalyticsParameters::Set(std::string_view name, std::int64_t value) {
    Slot(name).value = value;
}
void AnalyticsParameters::Set(std::string_view name, std::uint32_t value) {
    Slot(name).value = value;
}
void AnalyticsParameters::Set(std::string_view name, float value) {
    Slot(name).value = value;
}
void AnalyticsParameters::Set(std::string_view name, double value) {
    Slot(name).value = value;
}

void AnalyticsParameters::Set(std::string_view name, const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        Set(name, std::string_view(*text));
    } else {
        Slot(name).value = value;
    }
}

// Names match exactly, case included. The pointer leads into the table, so a later Set can change
// or move its target.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _count; ++i) {
        if (_entries[i].name == name) {
            return &_entries[i].value;
        }
    }
    return nullptr;
}

// Merges: names that other lacks keep their values here.
void AnalyticsParameters::SetAll(const AnalyticsParameters& other) {
    for (const Entry& entry : other) {
        Set(entry.name, entry.value);
    }
}

}  // namespace Dravik::Analytics
