/*
 * Checks which leader-ability logic the factory builds from a preset's version and the skill the
 * fake service reports for an owner. A known version with a handled skill gives a logic of the
 * matching type and trigger mode, a missing ability or collaborator gives null, and an unsupported
 * version or skill throws std::out_of_range. Fixture members are passed to the factory by pointer
 * or reference, so they are declared ahead of it.
 */
#include "bots/abilities/BotsLeaderAbilitiesFactory.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "battle/events/BuildingsEventsBus.h"
#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotBerserkerLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotFreezeLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotInvincibilityLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotPoisonLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotProductionBoostLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSabotageLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotShieldLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSpeedBoostLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/LeaderAbilityFakes.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/random/BotsRandom.h"

namespace {

using app::ESkillType;
using app::PlayerType;
using Mode = brevok::Bots::BaseBotLeaderAbilityUsageLogicProvider::EAbilityUsageTriggerMode;
using namespace brevok::Bots;

class BotsLeaderAbilitiesFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { _preset.LogicVersion = "V5"; }

    // Nothing here depends on time passing, so both fakes run on a clock fixed at zero.
    bots_testing::FakeAbilityCooldownTimer _timer{[] { return 0.0; }};
    bots_testing::FakeLeaderAbilityService _service{[] { return 0.0; }, _timer};
    BotsRandom _random{1};
    brevok::Gameplays::BuildingsEventsBus _bus;
    BotsLeaderAbilitiesFactory _factory{&_service, &_timer, _random, _bus};
    BaseBotPreset _preset;
};

TEST_F(BotsLeaderAbilitiesFactoryTest, EachLeaderAbilityGetsItsOwnLogic) {
    struct Case {
        ESkillType Skill;
        // std::type_info cannot be copied, so the case keeps a reference. The object that typeid
        // names lives until the program ends.
        const std::type_info& Type;
        Mode Trigger;
    };
    const Case cases[] = {
        {ESkillType::LeaderInvincibility, typeid(BotInvincibilityLeaderAbilityUsageLogicProvider),
         Mode::EVENT_AFTER_READY},
        {ESkillType::LeaderShield, typeid(BotShieldLeaderAbilityUsageLogicProvider),
         Mode::IMMEDIATE_ON_READY},
        {ESkillType::LeaderSpeedup, typeid(BotSpeedBoostLeaderAbilityUsageLogicProvider),
         Mode::EVENT_AFTER_READY},
        {ESkillType::LeaderBerserker, typeid(BotBerserkerLeaderAbilityUsageLogicProvider),
         Mode::EVENT_AFTER_READY},
        {ESkillType::LeaderProductionBoost, typeid(BotProductionBoostLeaderAbilityUsageLogicProvider),
         Mode::IMMEDIATE_ON_READY},
        {ESkillType::LeaderFreeze, typeid(BotFreezeLeaderAbilityUsageLogicProvider), Mode::EVENT_AFTER_READY},
        {ESkillType::LeaderPoison, typeid(BotPoisonLeaderAbilityUsageLogicProvider),
         Mode::IMMEDIATE_ON_READY},
        {ESkillType::LeaderSabotage, typeid(BotSabotageLeaderAbilityUsageLogicProvider),
         Mode::EVENT_AFTER_READY},
    };
    // Eight skills under three versions make 24 combinations, and the expected type and trigger
    // mode are the same under each version.
    for (const std::string version : {"V3", "V4", "V5"}) {
        _preset.LogicVersion = version;
        for (const Case& c : cases) {
            SCOPED_TRACE(version + " " + std::to_string(static_cast<int>(c.Skill)));
            // Overwrites the owner's slot in the fake, so one fixture serves all the cases.
            _service.SetAbility(PlayerType::Fourth, c.Skill);

            auto logic = _factory.CreateBotAbilityUseLogic(_preset, PlayerType::Fourth);

            // Fatal on purpose, because the next lines dereference the logic.
            ASSERT_NE(logic, nullptr);
            // With a polymorphic object typeid yields the dynamic type, so a class derived from
            // the expected one would not pass.
            EXPECT_EQ(typeid(*logic), c.Type);
            // The reference form throws std::bad_cast if the logic does not derive from the base,
            // which also fails the test.
            auto& base = dynamic_cast<BaseBotLeaderAbilityUsageLogicProvider&>(*logic);
            EXPECT_EQ(base.SkillType(), c.Skill);
            EXPECT_EQ(base.AbilityUsageTriggerMode(), c.Trigger);
        }
    }
}

TEST_F(BotsLeaderAbilitiesFactoryTest, NoAbilityOrNoAbilitiesInTheGameGiveNoLogic) {
    EXPECT_EQ(_factory.CreateBotAbilityUseLogic(_preset, PlayerType::Second), nullptr);

    // Second now has an ability, so a null result below can come only from the missing service or
    // timer. The same skill does give a logic when both are present.
    _service.SetAbility(PlayerType::Second, ESkillType::LeaderShield);
    BotsLeaderAbilitiesFactory withoutService(nullptr, &_timer, _random, _bus);
    BotsLeaderAbilitiesFactory withoutTimer(&_service, nullptr, _random, _bus);
    EXPECT_EQ(withoutService.CreateBotAbilityUseLogic(_preset, PlayerType::Second), nullptr);
    EXPECT_EQ(withoutTimer.CreateBotAbilityUseLogic(_preset, PlayerType::Second), nullptr);
}

TEST_F(BotsLeaderAbilitiesFactoryTest, ASkillNoBotLogicHandlesOrAPresetOfNoKnownVersionIsOutOfRange) {
    struct Case {
        const char* Version;
        ESkillType Skill;
        // The parameter name that must appear in the error text. It tells a rejected skill from a
        // rejected preset, since both throw the same exception type.
        const char* Names;
    };
    // The last case joins a bad version with NONE and still expects the preset to be blamed, so
    // the version has to be checked before a missing ability can give null.
    const Case cases[] = {{"V5", ESkillType::DuplicateUnitOnSpawn, "skillType"},
                          {"V4", static_cast<ESkillType>(1099), "skillType"},
                          {"V6", ESkillType::LeaderShield, "preset"},
                          {"", ESkillType::NONE, "preset"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Names);
        _preset.LogicVersion = c.Version;
        _service.SetAbility(PlayerType::Third, c.Skill);
        try {
            (void)_factory.CreateBotAbilityUseLogic(_preset, PlayerType::Third);
            // Reached only when the call returns normally. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(c.Names), std::string::npos) << error.what();
        }
    }
}

}  // namespace
