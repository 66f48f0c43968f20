// The step-end handlers as the composed game binds them: each ends the running step only on its own
// trigger id (compared exactly or ignoring letter case), with the parameter its rule asks for and
// its extra condition met; anything else leaves the step where it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "abilities/leader/LeaderAbilityService.h"
#include "app/types/ECostType.h"
#include "app/types/ESkillType.h"
#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "composition/support/ComposedCampaign.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIInfoPopup.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/FlowNode.h"
#include "platform/ui/Popup.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"

namespace project {
namespace {

using composition_testing::ComposedCampaign;
using Dravik::Tutorials::TutorialConfig;
using Dravik::Tutorials::TutorialStepSystem;
using namespace brevok;

// Builds the config for one table row. The trigger under test sits on the first step, and the
// second waits on the id "never", which no row raises. The step index can therefore only read 0
// (still on the first step) or 1 (the first step ended).
TutorialConfig TwoSteps(const std::string& triggerId, const std::string& parameter) {
    TutorialConfig::TutorialStep first;
    first._id = "first";
    first._endTrigger = {triggerId, parameter};
    TutorialConfig::TutorialStep second;
    second._id = "second";
    second._endTrigger = {"never", ""};
    return TutorialConfig("handler_case", {first, second});
}

// Each test gets a fresh fixture and with it a fresh campaign, but all the rows inside one test
// share the same game and its state.
class TutorialStepEndHandlersTest : public ::testing::Test {
protected:
    // The shipped tutorials count as finished, so none of their starters takes the steps over.
    TutorialStepEndHandlersTest() : _game(10, 11, FinishedShippedTutorials()) {}

    // Static because the constructor calls it to build _game, before the fixture has any
    // initialized member to work with.
    static std::vector<std::pair<std::string, int>> FinishedShippedTutorials() {
        std::vector<std::pair<std::string, int>> flags;
        for (const char* id : {"ability_use", "onboarding_booster", "leader_equip", "core_upgrade", "claim_perk",
                               "claim_quests_reward", "claim_trophy_reward", "idle_earning_claim"}) {
            // The key comes from the tutorial system's own function, so the flags match whatever
            // key format that system uses.
            flags.emplace_back(Dravik::Tutorials::TutorialSystem::FinishedKey(id), 1);
        }
        return flags;
    }

    platform::di::Container& Container() { return _game.Container(); }
    template <class T>
    T& Get() {
        // The tests raise events on the objects returned here, so they rely on the container
        // handing out the same instances that the step-end handlers listen to.
        return Container().Resolve<T>();
    }

    ComposedCampaign _game;
};

TEST_F(TutorialStepEndHandlersTest, EachHandlerEndsOnlyItsTriggerWithItsParameterRuleAndCondition) {
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    auto& steps = Get<TutorialStepSystem>();
    // The cast gives null both when the skin is missing and when it is of another type, so the one
    // assertion below covers both before the pointer is used.
    auto* marshal = dynamic_cast<Skins::BrevokSkin*>(
        Get<Quenby::SkinSystem::SkinSystem>().TryGetSkinById("leader_marshal"));
    ASSERT_NE(marshal, nullptr);
    const auto& quests = Get<Dravik::Quests::QuestsContainer>().GetAllByType("daily_quest");
    // Calling front() on an empty list is undefined, so the test stops here if the config has no
    // daily quest.
    ASSERT_FALSE(quests.empty());
    Dravik::Quests::QuestWrapper& quest = *quests.front();
    const auto& rewards = Get<Dravik::Quests::TrophyRoad::TrophyRoadRewardsContainer>().Get("daily_quest");
    ASSERT_FALSE(rewards.empty());
    Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& reward = *rewards.front();
    auto& levels = Get<Skins::Upgrades::PlayerUpgradesDataProvider>();
    // Adds the difference to reach level 2 whatever the starting level: from 0 it adds 2. The perk
    // rows depend on this, since "limit_2" must fit and "limit_1" must not.
    levels.IncUpgradeLevel(app::EUpgradeType::Limit, 2 - levels.GetUpgradeLevel(app::EUpgradeType::Limit));
    platform::FlowNode storeNode("UIStoreNode", platform::FlowNode::UiNodeType);

    const auto node = [&](platform::FlowNode& n) { Get<Menu::IUINodeHandler>().NodeEntered.Invoke(n); };
    const auto nodeExit = [&](platform::FlowNode& n) { Get<Menu::IUINodeHandler>().NodeExited.Invoke(n); };
    // Only the event is raised and no upgrade is carried out, so the level the handler sees is
    // exactly the argument.
    const auto skinUpgraded = [&](int level) { Get<Skins::PlayerSkinsUpgradesController>().Upgraded.Invoke(*marshal, level); };
    const auto questTo = [&](Dravik::Quests::EQuestState state) {
        Get<Dravik::Quests::QuestsStateUpdater>().ChangeQuestStateForce(quest, state);
    };
    const auto rewardTo = [&](Dravik::Quests::TrophyRoad::ETrophyRewardState state) {
        // The event carries only the wrapper, so the new state has to be in it before the event is
        // raised.
        reward.ChangeState(state);
        Get<Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater>().RewardStateChanged.Invoke(reward);
    };
    const auto ability = [&](app::PlayerType owner) {
        Get<Abilities::LeaderAbilityService>().AbilityRequested.Invoke(owner, app::ESkillType::LeaderSpeedup);
    };
    const auto perk = [&](app::EUpgradeType type) {
        // The event names the type but not the level. The level that "limit_2" is compared with
        // therefore has to come from the upgrade data set to 2 above.
        Get<CoreUpgrades::Perks::PerksController>().DataUpdatedOnUpgrade.Invoke(type);
    };
    const auto idle = [&](bool instant) { Get<IdleEarning::IdleEarningRewardsService>().RewardClaimed.Invoke(instant, 600); };
    // Ids are read from the loaded data, so the rows work with whichever quest and reward happen
    // to come first.
    const std::string questId = quest.Id();
    const std::string rewardId = reward.Id();
    using QuestState = Dravik::Quests::EQuestState;
    using RewardState = Dravik::Quests::TrophyRoad::ETrophyRewardState;

    // One row: act raises the event while the first step is running, and ends says whether that
    // step should be over afterwards. The closures hold references to the test's locals, so rows
    // must not outlive the test body.
    struct Case {
        std::string name;
        std::string triggerId;
        std::string parameter;
        std::function<void()> act;
        bool ends;
    };
    // Matching rows sit beside near misses that differ in one thing: Limit with "limit_2" ends the
    // step, while Limit with "limit_1" or Start with "limit_2" does not. Rows run in order on one
    // game, so the quest goes to COLLECTED first and then back to COMPLETED.
    const std::vector<Case> cases = {
        {"ui_node, empty parameter: any node", "ui_node", "", [&] { node(storeNode); }, true},
        {"ui_node: the named node", "ui_node", "UIStoreNode", [&] { node(storeNode); }, true},
        {"ui_node: another node's name", "ui_node", "UIPerksNode", [&] { node(storeNode); }, false},
        {"ui_node: the name in other letter case", "ui_node", "uistorenode", [&] { node(storeNode); }, false},
        {"ui_node: the id in other letter case", "UI_NODE", "", [&] { node(storeNode); }, false},
        {"ui_node_exit: left, not entered", "ui_node_exit", "UIStoreNode", [&] { nodeExit(storeNode); }, true},
        {"ui_node_exit: an entry is not an exit", "ui_node_exit", "", [&] { node(storeNode); }, false},
        {"skin_select: the skin, letter case ignored", "Skin_Select", "LEADER_MARSHAL",
         [&] { Get<Quenby::SkinSystem::SkinSystem>().SkinSelected.Invoke(*marshal); }, true},
        {"skin_upgrade: the named skin goes up", "skin_upgrade", "leader_marshal", [&] { skinUpgraded(2); }, true},
        {"skin_upgrade: not a downgrade to level 0", "skin_upgrade", "leader_marshal", [&] { skinUpgraded(0); }, false},
        {"skin_upgrade: the parameter is exact", "skin_upgrade", "Leader_Marshal", [&] { skinUpgraded(2); }, false},
        {"core_upgrade: any upgrade, id case ignored", "CORE_UPGRADE", "whatever",
         [&] { Get<CoreUpgrades::CoreUpgradesService>().UpgradeCompleted.Invoke(app::EUpgradeType::Start, app::ECostType::SOFT); },
         true},
        {"perk_upgrade: type and level now", "perk_upgrade", "limit_2", [&] { perk(app::EUpgradeType::Limit); }, true},
        {"perk_upgrade: the level before does not fit", "perk_upgrade", "limit_1", [&] { perk(app::EUpgradeType::Limit); }, false},
        {"perk_upgrade: another type", "perk_upgrade", "limit_2", [&] { perk(app::EUpgradeType::Start); }, false},
        {"quest_collected: id case ignored, quest collected", "Quest_Collected", questId,
         [&] { questTo(QuestState::COLLECTED); }, true},
        {"quest_collected: completed is not collected", "quest_collected", questId,
         [&] { questTo(QuestState::COMPLETED); }, false},
        {"trophy_reward_collected: claimed", "trophy_reward_collected", rewardId, [&] { rewardTo(RewardState::CLAIMED); }, true},
        {"trophy_reward_collected: available is not claimed", "trophy_reward_collected", rewardId,
         [&] { rewardTo(RewardState::AVAILABLE); }, false},
        {"ability_requested: the player", "ability_requested", "", [&] { ability(app::PlayerType::Player); }, true},
        {"ability_requested: not for a bot", "ability_requested", "", [&] { ability(app::PlayerType::Second); }, false},
        {"used_spins_changed: spins spent", "USED_SPINS_CHANGED", "",
         [&] { Get<App::LuckyWheel::WheelSpinsCurrencyController>().Spent.Invoke(1); }, true},
        {"idle_reward_claimed: an idle claim", "idle_reward_claimed", "", [&] { idle(false); }, true},
        {"idle_reward_claimed: not an instant claim", "idle_reward_claimed", "", [&] { idle(true); }, false},
        {"an unknown trigger ends on nothing", "nobody_listens", "", [&] { node(storeNode); idle(false); }, false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message. The check in the loop is an EXPECT, so one failing
        // row does not stop the rest.
        SCOPED_TRACE(c.name);
        // Lives until the end of the iteration, past Deactivate, so the config stays valid for as
        // long as the steps run.
        const TutorialConfig config = TwoSteps(c.triggerId, c.parameter);
        // The step must be running before act raises its event. The completion callback does
        // nothing because the result is read from the step index.
        steps.Activate(config, [](bool) {});

        c.act();

        // No frame is stepped between the event and this check, so the handler has to end the step
        // within the event call itself.
        EXPECT_EQ(steps.CurrentStepIndex(), c.ends ? 1 : 0);
        // Comes after the index is read, and leaves no step of this row running when the next row
        // activates its own.
        steps.Deactivate();
    }
}

// Follows one popup through three steps: the index goes from 0 to 1 when the popup is announced,
// to 2 when it hides, and stays at 2 when it is shown and hidden again.
TEST_F(TutorialStepEndHandlersTest, APopupEndsOneStepAsItOpensAndTheNextAsItStartsHiding) {
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    auto& steps = Get<TutorialStepSystem>();
    TutorialConfig::TutorialStep open;
    open._endTrigger = {"ui_popup", Menu::UIInfoPopup::POPUP_NAME};
    TutorialConfig::TutorialStep close;
    // Names no popup, so the one announced below is enough to end this step when it hides.
    close._endTrigger = {"ui_popup_close", ""};
    TutorialConfig::TutorialStep last;
    // Keeps a step running at index 2, so the last check has a live tutorial to look at.
    last._endTrigger = {"never", ""};
    const TutorialConfig config("popups", {open, close, last});
    steps.Activate(config, [](bool) {});

    platform::Scene& scene = Get<platform::SceneManager>().CreateScene("popup_case");
    platform::GameObject& object = scene.CreateObject("info_popup", nullptr, false);
    platform::Popup& popup = object.AddComponent<platform::Popup>();
    object.SetActive(true);
    // Shown before it is announced, so the later Hide acts on a popup that is already open.
    popup.Show(true);

    // The popup is built by hand, so the test raises the spawn event itself, with the same name
    // constant the first step waits for.
    Get<Menu::PopupDISpawnService>().PopupSpawned.Invoke(Menu::UIInfoPopup::POPUP_NAME, popup);
    EXPECT_EQ(steps.CurrentStepIndex(), 1);
    popup.Hide(true);
    // Read straight after Hide with no frame in between, so the step must end during that call.
    EXPECT_EQ(steps.CurrentStepIndex(), 2);
    popup.Show(true);
    popup.Hide(true);
    EXPECT_EQ(steps.CurrentStepIndex(), 2) << "the listener went with the first hide";
    steps.Deactivate();
}

}  // namespace
}  // namespace project
