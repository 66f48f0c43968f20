// A list of bot groups of one kind, looked up by id with the last group as the fallback.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bots/configs/BaseBotGroupConfigData.h"

namespace brevok::Bots {

class BotGroupsConfig {
public:
    // className names the list in its warnings.
    explicit BotGroupsConfig(std::string className) : _className(std::move(className)) {}
    virtual ~BotGroupsConfig() = default;

    [[nodiscard]] const std::vector<BaseBotGroupConfigData>& Groups() const { return _groups; }
    void SetBalance(std::vector<BaseBotGroupConfigData> groups) { _groups = std::move(groups); }
    // The first group with the id; else a warning and the last group; null when there is none.
    [[nodiscard]] const BaseBotGroupConfigData* GetGroupById(std::string_view id) const;

private:
    std::string _className;
    std::vector<BaseBotGroupConfigData> _groups;
};

class BotBehavioursGroupsConfig final : public BotGroupsConfig {
public:
    BotBehavioursGroupsConfig() : BotGroupsConfig("BotBehavioursGroupsConfig") {}
};

class BotPresetsGroupsConfig final : public BotGroupsConfig {
public:
    BotPresetsGroupsConfig() : BotGroupsConfig("BotPresetsGroupsConfig") {}
};

class BotSkinsGroupsConfig final : public BotGroupsConfig {
public:
    BotSkinsGroupsConfig() : BotGroupsConfig("BotSkinsGroupsConfig") {}
};

}  // namespace brevok::Bots
