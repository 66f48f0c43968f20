/*
 * Builds the list of tutorial modules, giving nine of them a starter config read from one JSON
 * asset. MakeGameTutorialModules takes the "starters" object out of the asset, and
 * LoadStarterConfig turns one key of it into a typed config. Missing data never shortens the list:
 * a tutorial without a config is still installed, but disabled. The modules bind nothing here;
 * that waits until their installers are run with a container.
 */
#include "composition/menu/GameTutorialsBindings.h"

#include <memory>
#include <string>

#include "abilities/leader/tutorials/AbilityUseTutorialAssetInstaller.h"
#include "albums/ui/tutorial/AlbumsTutorialModuleInstaller.h"
#include "battle/levels/LevelController.h"
#include "battle/state/GameplayStateController.h"
#include "bots/setup/BotsInitializator.h"
#include "composition/menu/TutorialBotsAndPopulationsHandler.h"
#include "core_upgrades/core/tutorials/CoreUpgradeTutorialAssetInstaller.h"
#include "core_upgrades/perks/tutorials/ClaimPerkTutorialInstaller.h"
#include "daily/idle_earning/tutorials/IdleEarningClaimTutorialAssetInstaller.h"
#include "daily/lucky_wheel/tutorials/TutorialUsedSpinsHandler.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "menu/tutorials/dev/TutorialsDevTool.h"
#include "menu/tutorials/handlers/HandlersTutorialsModuleInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "quests/game/tutorials/QuestsTutorialsAssetInstallers.h"
#include "skins/boosters/tutorials/OnboardingBoosterTutorialAssetInstaller.h"
#include "skins/inventory/tutorials/LeaderEquipTutorialAssetInstaller.h"

namespace project {

namespace {

// Both the asset's key and the start of the source text used in messages, so a log line leads back
// to the asset.
constexpr std::string_view TutorialsKey = "ui/menu/tutorials";

// The leader-ability tutorial's battle freeze and the "Tutorials" developer page.
class GameTutorialsShellInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        // Bound under its own type as well as its interfaces. NonLazy has it created without
        // waiting for someone to ask for it, which a handler that nobody injects depends on.
        container.BindInterfacesAndSelfTo<brevok::App::Tutorials::TutorialBotsAndPopulationsHandler>()
            .AsSingle()
            .NonLazy();
        container.Bind<platform::BaseDevToolHandler>().To<Dravik::Tutorials::TutorialsDevTool>().AsSingle();
    }
};

// The starter config under key of the tutorials asset's "starters" record, with its source for messages.
template <class T>
T LoadStarterConfig(const nlohmann::json& starters, const char* key) {
    const std::string source = std::string(TutorialsKey) + ": starters." + key;
    // A missing key switches the tutorial off. For "core_upgrade" the warning reads
    // "ui/menu/tutorials: starters.core_upgrade is missing; that tutorial never starts".
    if (!starters.contains(key)) {
        platform::Log::Warning("GameTutorialsBindings", "MakeGameTutorialModules",
                               source + " is missing; that tutorial never starts");
        // Load still runs, on an empty object, to get a valid T; the flag is cleared afterwards,
        // so it is off whatever Load set.
        T config = T::Load(nlohmann::json::object(), source);
        config._isEnabled = false;
        return config;
    }
    // A key that is present goes to Load as it is, whatever its JSON type.
    return T::Load(starters.at(key), source);
}

}  // namespace

brevok::Menu::MenuShellInstaller::TutorialModules MakeGameTutorialModules(platform::Assets& assets) {
    // Starts as an empty object, so an absent asset, or one without a "starters" object, needs no
    // branch of its own: each of the nine lookups then warns and yields a disabled config.
    nlohmann::json starters = nlohmann::json::object();
    if (auto asset = assets.Load(TutorialsKey)) {
        const nlohmann::json& document = asset->Json();
        if (document.is_object() && document.contains("starters") && document["starters"].is_object()) {
            // Copied out, because the asset is held only inside this if while the configs are read
            // after it.
            starters = document["starters"];
        }
    }
    using namespace brevok::App::Tutorials;
    // Twelve modules in all. The menu handlers, the shell installer and the used-spins handler
    // take no starter config.
    return {
        std::make_shared<HandlersTutorialsModuleInstaller>(),
        std::make_shared<GameTutorialsShellInstaller>(),
        std::make_shared<AbilityUseTutorialAssetInstaller>(
            LoadStarterConfig<AbilityUseTutorialStarterConfig>(starters, "ability_use")),
        std::make_shared<ClaimPerkTutorialInstaller>(
            LoadStarterConfig<ClaimPerkTutorialStarterConfig>(starters, "claim_perk")),
        std::make_shared<ClaimQuestsRewardTutorialAssetInstaller>(
            LoadStarterConfig<ClaimQuestsRewardTutorialStarterConfig>(starters, "claim_quests_reward")),
        std::make_shared<ClaimTrophyRewardTutorialAssetInstaller>(
            LoadStarterConfig<ClaimTrophyRewardTutorialStarterConfig>(starters, "claim_trophy_reward")),
        std::make_shared<CoreUpgradeTutorialAssetInstaller>(
            LoadStarterConfig<CoreUpgradeTutorialStarterConfig>(starters, "core_upgrade")),
        std::make_shared<LeaderEquipTutorialAssetInstaller>(
            LoadStarterConfig<LeaderEquipTutorialStarterConfig>(starters, "leader_equip")),
        std::make_shared<OnboardingBoosterTutorialAssetInstaller>(
            LoadStarterConfig<OnboardingBoosterTutorialStarterConfig>(starters, "onboarding_booster")),
        std::make_shared<IdleEarningClaimTutorial::IdleEarningClaimTutorialAssetInstaller>(
            LoadStarterConfig<IdleEarningClaimTutorial::IdleEarningClaimTutorialStarterConfig>(
                starters, "idle_earning_claim")),
        std::make_shared<UsedSpinsTutorialHandlerAssetInstaller>(),
        std::make_shared<brevok::App::Albums::Tutorials::AlbumsTutorialModuleInstaller>(
            LoadStarterConfig<brevok::App::Albums::Tutorials::AlbumsTutorialStarterConfig>(
                starters, "albums_open_pack")),
    };
}

}  // namespace project
