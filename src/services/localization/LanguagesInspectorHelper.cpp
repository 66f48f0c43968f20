/*
 * Checks ids by a linear search through one static list, which all callers share and FillIds
 * replaces as a whole.
 */
#include "services/localization/LanguagesInspectorHelper.h"

#include <algorithm>

namespace Dravik::Localization {

void LanguagesInspectorHelper::FillIds(std::vector<std::string> ids) {
    s_Ids = std::move(ids);
    s_isIdsFilled = true;
}

bool LanguagesInspectorHelper::IsInvalidId(std::string_view id) {
    return std::find(s_Ids.begin(), s_Ids.end(), id) == s_Ids.end();
}

// An empty span gives false, even while no ids are known.
bool LanguagesInspectorHelper::HasInvalidIds(std::span<const std::string> ids) {
    return std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return IsInvalidId(id); });
}

std::string LanguagesInspectorHelper::GetInvalidIds(std::span<const std::string> ids) {
    std::string text = "Invalid ids: ";
    bool first = true;
    // Input order and duplicates are kept: with only "a" known, the ids b, a, b give "Invalid ids:
    // b, b".
    for (const std::string& id : ids) {
        if (!IsInvalidId(id)) {
            continue;
        }
        if (!first) {
            text += ", ";
        }
        text += id;
        first = false;
    }
    return text;
}

}  // namespace Dravik::Localization
