/*
 * Parses a group record into a local config and hands it over only once it has a type and at least
 * one text pair, so a refused record leaves the caller's object as it was. Loading from a file
 * parses the JSON first and then takes the same path, with the file path as the source in log
 * lines. A later balance update replaces everything except the type.
 */
#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"

#include <cassert>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"
#include "services/notifications/game/XorShiftRandom.h"

namespace Dravik::Notifications {
namespace {

constexpr const char* Owner = "BaseGameNotificationGroupConfig";

}  // namespace

const BaseGameNotificationGroupConfig::TextsConfig& BaseGameNotificationGroupConfig::GetTitleLocalizedString(
    XorShiftRandom& random) const {
    // With three pairs the index is 0, 1 or 2. A single pair still uses up a draw, which moves the
    // shared sequence on for later callers.
    return GetTitleLocalizedString(random.NextInt(TextsCount()));
}

const BaseGameNotificationGroupConfig::TextsConfig& BaseGameNotificationGroupConfig::GetTitleLocalizedString(
    int index) const {
    assert(index >= 0 && index < TextsCount() &&
           "BaseGameNotificationGroupConfig->GetTitleLocalizedString: index out of range");
    return _textsConfigs[static_cast<std::size_t>(index)];
}

void BaseGameNotificationGroupConfig::SetBalance(bool hasCondition, bool canBeScheduledInRow,
                                                 bool canBeScheduledInOneDay, std::vector<TextsConfig> texts,
                                                 IconsConfig icons) {
    // With no pairs TextsCount would be 0, NextInt(0) would return 0, and the drawn lookup would
    // index an empty vector. The type is not a parameter because sheet rows are matched to configs
    // by it.
    assert(!texts.empty() && "BaseGameNotificationGroupConfig->SetBalance: no text pairs");
    _hasCondition = hasCondition;
    _canBeScheduledInRow = canBeScheduledInRow;
    _canBeScheduledInOneDay = canBeScheduledInOneDay;
    _textsConfigs = std::move(texts);
    _iconsConfig = std::move(icons);
}

bool BaseGameNotificationGroupConfig::TryLoad(const nlohmann::json& record, const std::string& source,
                                              BaseGameNotificationGroupConfig& out) {
    // Starts from the defaults, so a key that is absent never keeps a value that out held before.
    BaseGameNotificationGroupConfig loaded;
    {
        platform::JsonRecordReader reader(record, source, Owner);
        reader.Read("notificationType", loaded._notificationType);
        reader.Read("hasCondition", loaded._hasCondition);
        reader.Read("canBeScheduledInRow", loaded._canBeScheduledInRow);
        reader.Read("canBeScheduledInOneDay", loaded._canBeScheduledInOneDay);
        const nlohmann::json& texts = reader.Child("textsConfigs");
        // A null value passes without a warning here, but the group is still refused below for
        // having no texts.
        if (!texts.is_null() && !texts.is_array()) {
            reader.Warn("'textsConfigs' is not an array; skipped");
        } else if (texts.is_array()) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::string where = source + ": textsConfigs[" + std::to_string(i) + "]";
                platform::JsonRecordReader text(texts[i], where, Owner);
                TextsConfig pair;
                text.Read("titleLocalizedString", pair.TitleLocalizedString);
                text.Read("bodyLocalizedString", pair.BodyLocalizedString);
                // A skipped pair leaves no gap: if element 1 of three is refused, element 2
                // becomes pair 1, so a pair's index can differ from its place in the JSON array.
                if (pair.TitleLocalizedString.empty() || pair.BodyLocalizedString.empty()) {
                    text.Warn("a title and a body term are both needed; pair skipped");
                    continue;
                }
                loaded._textsConfigs.push_back(std::move(pair));
            }
        }
        platform::JsonRecordReader icons(reader.Child("iconsConfig"), source + ": iconsConfig", Owner);
        icons.Read("smallIconName", loaded._iconsConfig.SmallIconName);
        icons.Read("largeIconName", loaded._iconsConfig.LargeIconName);
    }
    // Checked before the texts because the next error message names the group by its type.
    if (loaded._notificationType.empty()) {
        platform::Log::Error(Owner, "Load", source + ": no notificationType; the group is not bound");
        return false;
    }
    if (loaded._textsConfigs.empty()) {
        platform::Log::Error(
            Owner, "Load",
            source + ": group '" + loaded._notificationType + "' has no texts; it is not bound");
        return false;
    }
    out = std::move(loaded);
    return true;
}

bool BaseGameNotificationGroupConfig::TryLoadFile(const std::string& path,
                                                  BaseGameNotificationGroupConfig& out) {
    nlohmann::json record;
    if (!platform::Json::TryParseFile(path, record)) {
        return false;
    }
    return TryLoad(record, path, out);
}

}  // namespace Dravik::Notifications
