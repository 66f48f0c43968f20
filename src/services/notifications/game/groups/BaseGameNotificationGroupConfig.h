// A notification group's settings: its type (also the raw data's "Type"), its flags, the title/body
// term pairs it draws from and its icon names. Loaded from assets/configs/notifications/<group>.json:
//   {"notificationType": "simple", "hasCondition": false, "canBeScheduledInRow": true,
//    "canBeScheduledInOneDay": false,
//    "textsConfigs": [{"titleLocalizedString": "Notifications/Simple/Title0",
//                      "bodyLocalizedString": "Notifications/Simple/Body0"}],
//    "iconsConfig": {"smallIconName": "icon_small", "largeIconName": "icon_large"}}
// A config without a type or without text pairs is refused at load (it could produce no
// notification), so a bound config always has at least one pair. The sheet "groups" may replace
// the flags, texts and icons at start-up. Each group has a derived config type of its own, with no
// fields of its own (never deleted through the base). A value type.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Dravik::Notifications {

class XorShiftRandom;

class BaseGameNotificationGroupConfig {
public:
    struct TextsConfig {
        std::string TitleLocalizedString;
        std::string BodyLocalizedString;
    };
    struct IconsConfig {
        std::string SmallIconName;
        std::string LargeIconName;
    };

    [[nodiscard]] const std::string& NotificationType() const { return _notificationType; }
    [[nodiscard]] bool HasCondition() const { return _hasCondition; }
    [[nodiscard]] bool CanBeScheduledInRow() const { return _canBeScheduledInRow; }
    [[nodiscard]] bool CanBeScheduledInOneDay() const { return _canBeScheduledInOneDay; }
    [[nodiscard]] int TextsCount() const { return static_cast<int>(_textsConfigs.size()); }
    // The pair at NextInt(TextsCount) of random: one draw.
    [[nodiscard]] const TextsConfig& GetTitleLocalizedString(XorShiftRandom& random) const;
    // index must lie in [0, TextsCount).
    [[nodiscard]] const TextsConfig& GetTitleLocalizedString(int index) const;
    // Small, then large icon name.
    [[nodiscard]] std::pair<std::string, std::string> GetIcons() const {
        return {_iconsConfig.SmallIconName, _iconsConfig.LargeIconName};
    }
    // Replaces the flags, the pairs (which must not be empty) and the icons.
    void SetBalance(bool hasCondition, bool canBeScheduledInRow, bool canBeScheduledInOneDay,
                    std::vector<TextsConfig> texts, IconsConfig icons);

    // Reads record into out; false, with an error naming the source and the id, when it has no type
    // or no text pairs (out must then not be bound). Other bad values are logged and keep defaults.
    static bool TryLoad(const nlohmann::json& record, const std::string& source,
                        BaseGameNotificationGroupConfig& out);
    // TryLoad of the file at path; false when it cannot be read.
    static bool TryLoadFile(const std::string& path, BaseGameNotificationGroupConfig& out);

private:
    std::string _notificationType;
    bool _hasCondition = false;
    bool _canBeScheduledInRow = false;
    bool _canBeScheduledInOneDay = false;
    std::vector<TextsConfig> _textsConfigs;
    IconsConfig _iconsConfig;
};

}  // namespace Dravik::Notifications
