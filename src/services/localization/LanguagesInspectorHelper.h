// Checks of language ids in configuration records against a list of known ids. The list is filled
// by authoring tools; in the running game it stays empty, so every id counts as unknown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dravik::Localization {

class LanguagesInspectorHelper {
public:
    // The placeholder entry of an id picker.
    static constexpr std::string_view NONE = "[NONE]";

    [[nodiscard]] static const std::vector<std::string>& GetIds() { return s_Ids; }
    // Replaces the known ids.
    static void FillIds(std::vector<std::string> ids);
    [[nodiscard]] static bool IsInvalidId(std::string_view id);
    [[nodiscard]] static bool HasInvalidIds(std::span<const std::string> ids);
    // "Invalid ids: " and the unknown ids joined with ", " (nothing after the colon when all are known).
    [[nodiscard]] static std::string GetInvalidIds(std::span<const std::string> ids);

private:
    static inline std::vector<std::string> s_Ids;
    static inline bool s_isIdsFilled = false;
};

}  // namespace Dravik::Localization
