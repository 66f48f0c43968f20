// The requirement records of the game's quests. Each names its kind by a saved key that must never
// change (saved progress is filed under it); the behaviour of its kind counts it.
#pragma once

#include <string>

#include "quests/game/requirements/SameKindRequirementData.h"

namespace Dravik::Quests::Requirements {

// Entering the game: counts once each time the requirement is connected.
class RequirementGameEnterData final
    : public brevok::Quests::SameKindRequirementData<RequirementGameEnterData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "game_enter"; }
};

// Entering the game, at most once a local day.
class RequirementDailyGameEnterData final
    : public brevok::Quests::SameKindRequirementData<RequirementDailyGameEnterData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "daily_game_enter"; }
};

}  // namespace Dravik::Quests::Requirements

namespace brevok::Quests {

class RequirementAdRewardedWatchData final : public SameKindRequirementData<RequirementAdRewardedWatchData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "ad_watch_after_game"; }
};

class RequirementBuildingOwnerChangedData final
    : public SameKindRequirementData<RequirementBuildingOwnerChangedData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "building_owner_changed"; }
};

class RequirementEnemyKillData final : public SameKindRequirementData<RequirementEnemyKillData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "enemy_kill"; }
};

// A battle started: a PvP one when IsPvp, else a campaign or daily-operations one.
class RequirementFightStartedData final : public SameKindRequirementData<RequirementFightStartedData> {
public:
    RequirementFightStartedData(int targetRepeatCount, bool isPvp)
        : SameKindRequirementData(targetRepeatCount), _isPvp(isPvp) {}
    [[nodiscard]] bool IsPvp() const { return _isPvp; }
    [[nodiscard]] std::string GetSerializationKey() const override { return "fight_started"; }
    [[nodiscard]] bool Equals(const BaseRequirementData* other) const override {
        const auto* same = dynamic_cast<const RequirementFightStartedData*>(other);
        return same != nullptr && SameKindRequirementData::Equals(other) && same->_isPvp == _isPvp;
    }

private:
    bool _isPvp = false;
};

// The absolute campaign level reaching RequiredLevel.
class RequirementPlayerLevelData final : public SameKindRequirementData<RequirementPlayerLevelData> {
public:
    RequirementPlayerLevelData(int targetRepeatCount, int requiredLevel)
        : SameKindRequirementData(targetRepeatCount), _requiredLevel(requiredLevel) {}
    [[nodiscard]] int RequiredLevel() const { return _requiredLevel; }
    [[nodiscard]] std::string GetSerializationKey() const override { return "player_level"; }
    [[nodiscard]] bool Equals(const BaseRequirementData* other) const override {
        const auto* same = dynamic_cast<const RequirementPlayerLevelData*>(other);
        return same != nullptr && SameKindRequirementData::Equals(other) &&
               same->_requiredLevel == _requiredLevel;
    }

private:
    int _requiredLevel = 0;
};

class RequirementOpenBoosterData final : public SameKindRequirementData<RequirementOpenBoosterData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "open_booster"; }
};

class RequirementUpgradeCardData final : public SameKindRequirementData<RequirementUpgradeCardData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "upgrade_card_id"; }
};

// A battle won: a PvP one when IsPVP, else a campaign or daily-operations one.
class RequirementWinGameData final : public SameKindRequirementData<RequirementWinGameData> {
public:
    RequirementWinGameData(int targetRepeatCount, bool isPVP)
        : SameKindRequirementData(targetRepeatCount), _isPVP(isPVP) {}
    [[nodiscard]] bool IsPVP() const { return _isPVP; }
    [[nodiscard]] std::string GetSerializationKey() const override { return "win_game_id"; }
    [[nodiscard]] bool Equals(const BaseRequirementData* other) const override {
        const auto* same = dynamic_cast<const RequirementWinGameData*>(other);
        return same != nullptr && SameKindRequirementData::Equals(other) && same->_isPVP == _isPVP;
    }

private:
    bool _isPVP = false;
};

}  // namespace brevok::Quests

namespace brevok::Quests::UpgradePerk {

class RequirementUpgradePerkData final : public SameKindRequirementData<RequirementUpgradePerkData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "upgrade_perk"; }
};

}  // namespace brevok::Quests::UpgradePerk

namespace brevok::Quests::MirageDailyLogin {

// One "login" for every day since the collection last reset, counted when connected.
class RequirementMirageDailyGameEnterData final
    : public SameKindRequirementData<RequirementMirageDailyGameEnterData> {
public:
    using SameKindRequirementData::SameKindRequirementData;
    [[nodiscard]] std::string GetSerializationKey() const override { return "mirage_daily_game_enter"; }
};

}  // namespace brevok::Quests::MirageDailyLogin
