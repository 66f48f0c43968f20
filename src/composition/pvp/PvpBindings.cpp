/*
 * Connects PvP to the rest of the game through the dependency container. InstallPvp binds the run
 * seed, the configs and the app modules, then small adapters that answer other subsystems'
 * interfaces by forwarding to PvP objects given to them by reference. The adapters store no game
 * data, only references and, in two of them, an event subscription that lasts as long as the
 * adapter. Two config loaders read their files while InstallPvp runs; a file that cannot be read
 * is logged and replaced by an empty config, so installation goes on. The quests' two adapters are
 * bound by a separate call, InstallPvpQuestsUnlock.
 */
#include "composition/pvp/PvpBindings.h"

#include <fstream>
#include <span>
#include <sstream>

#include "app/types/EUpgradeType.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/configs/BotsPvpConfigsProvider.h"
#include "bots/skins/BotSkinsRegistry.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "pvp/matches/analytics/PvpAnalyticsModuleInstaller.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/config/PvpConfigsAssetInstaller.h"
#include "pvp/matches/database/PvpEnemiesModuleInstaller.h"
#include "pvp/matches/devtools/PvpDevToolsModuleInstaller.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"
#include "pvp/matches/emoticons/PvpEmoticonsModuleInstaller.h"
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"
#include "pvp/matches/emoticons/ui/PvpEmoticonsUiComponents.h"
#include "pvp/matches/flow/PvpAppModuleInstaller.h"
#include "pvp/matches/flow/PvpGameplaySceneInstaller.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leaderboard/PvpLeaderboardsModuleInstaller.h"
#include "pvp/matches/leaderboard_view/PvpLeaderboardsUIModuleInstaller.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/leagues/PvpPlayersModuleInstaller.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"
#include "pvp/matches/search/PvpMetaController.h"
#include "pvp/matches/ui/PvpUiComponents.h"
#include "quests/game/seams/QuestsPvpTab.h"
#include "quests/game/targets/QuestTargets.h"
#include "skins/level_skins/IBotsSkinsDataProvider.h"
#include "skins/level_skins/ILevelSkinsModeProvider.h"
#include "skins/level_skins/NeutralSkinsDataProvider.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace project {
namespace {

namespace Pvp = brevok::Pvp;

// Every PvP bot plays the preset, behaviour and skin groups of the player's current league.
class PvpLeagueBotsSource final : public brevok::Bots::IPvpLeagueBotsSource {
public:
    using Interfaces = platform::di::Interfaces<brevok::Bots::IPvpLeagueBotsSource>;
    using Inject = platform::di::Inject<Pvp::PvpPlayerLeagueController&, Pvp::PvpLeaguesController&>;
    // The Inject list above names the same types in the same order as these parameters. Keep the
    // two in step when a dependency is added or moved.
    PvpLeagueBotsSource(Pvp::PvpPlayerLeagueController& player, Pvp::PvpLeaguesController& leagues)
        : _player(player), _leagues(leagues) {}

    [[nodiscard]] brevok::Bots::PvpLeagueBotsData LastLeagueBots() const override {
        // GetLeagueConfig below needs a league to look up, so an empty league list stops here. The
        // caller then gets default-constructed bot data, and the error in the log is the only sign
        // of it.
        if (_leagues.LeaguesCount() == 0) {
            platform::Log::Error("PvpLeagueBotsSource", "LastLeagueBots", "no PvP league is configured");
            return {};
        }
        // The player's league is read on every call and nothing is cached, so after a change of
        // league the next call already gives the new league's bots.
        const Pvp::BotData& bots = _leagues.GetLeagueConfig(_player.League()).BotsData();
        // The braces fill the result by position: preset, behaviour, skins. Reordering the members
        // of PvpLeagueBotsData would need the same change here.
        return {bots.PresetId, bots.BehaviourId, bots.Skins};
    }

private:
    Pvp::PvpPlayerLeagueController& _player;
    Pvp::PvpLeaguesController& _leagues;
};

// PvP upgrade levels: neutral buildings as in the campaign, each bot at the player's own level
// shifted by its opponent's league distance; values on the player's curves.
class PvpUpgradesModeProvider final : public brevok::Skins::Upgrades::IUpgradesModeProvider {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::Upgrades::IUpgradesModeProvider>;
    using Inject =
        platform::di::Inject<brevok::Skins::Upgrades::NeutralUpgradesDataProvider&,
                             brevok::Skins::Upgrades::PlayerUpgradesDataProvider&, Pvp::PvpMetaController&>;
    PvpUpgradesModeProvider(brevok::Skins::Upgrades::NeutralUpgradesDataProvider& neutral,
                            brevok::Skins::Upgrades::PlayerUpgradesDataProvider& player,
                            Pvp::PvpMetaController& meta)
        : _neutral(neutral), _player(player), _meta(meta) {}

    [[nodiscard]] brevok::Gameplays::EGameMode ProviderKey() const override {
        return brevok::Gameplays::EGameMode::PVP;
    }
    // The level comes by one of two routes. Neutral owners take the neutral provider's level
    // unchanged. Any other owner goes through PvpMetaController, which gets the player's current
    // level of the same upgrade type as its starting point.
    [[nodiscard]] int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) override {
        if (owner == app::PlayerType::Neutral) {
            return _neutral.GetUpgradeLevel(type);
        }
        // The inner call runs first: the player's level is fetched for this one upgrade type, so
        // two types can give the same bot two different levels.
        return _meta.GetBotUpgradeLevel(owner, type, _player.GetUpgradeLevel(type));
    }
    // The level is the caller's and is not shifted again here. If GetUpgradeLevel gave a bot 7
    // while the player is at 5, passing that 7 gives the value at level 7 of the player's curve.
    // Passing the player's 5 instead would lose the league's shift.
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) override {
        return owner == app::PlayerType::Neutral ? _neutral.GetUpgradeValue(type, level)
                                                 : _player.GetUpgradeValue(type, level);
    }

private:
    brevok::Skins::Upgrades::NeutralUpgradesDataProvider& _neutral;
    brevok::Skins::Upgrades::PlayerUpgradesDataProvider& _player;
    Pvp::PvpMetaController& _meta;
};

// PvP level skins: the neutral skins and the bots' drawn skins as in the campaign, each bot's skin
// levels then set from the player's own by the opponent's league distance.
class PvpLevelSkinsModeProvider final : public brevok::Skins::ILevelSkinsModeProvider {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::ILevelSkinsModeProvider>;
    using Inject = platform::di::Inject<brevok::Skins::NeutralSkinsDataProvider&,
                                        brevok::Skins::IBotsSkinsDataProvider&, Pvp::PvpMetaController&>;
    PvpLevelSkinsModeProvider(brevok::Skins::NeutralSkinsDataProvider& neutral,
                              brevok::Skins::IBotsSkinsDataProvider& bots, Pvp::PvpMetaController& meta)
        : _neutral(neutral), _bots(bots), _meta(meta) {}

    [[nodiscard]] brevok::Gameplays::EGameMode ProviderKey() const override {
        return brevok::Gameplays::EGameMode::PVP;
    }
    void FillNeutralSkins(brevok::Skins::PlayerSkinsDictionary& skins) override {
        _neutral.FillNeutralSkins(skins);
    }
    // Works in two passes over the same dictionary: the campaign's source draws the bots' skins,
    // then the loop overwrites the three skin levels of each listed bot. Which skins were drawn is
    // left as it is.
    void FillBotsSkins(brevok::Skins::PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                       int levelNumber) override {
        // This has to come before the loop, which only changes entries already in the dictionary
        // and adds none.
        _bots.FillSkins(skins, bots, levelNumber);
        // Starts as a default model, so if the dictionary has no entry for the player, the bots'
        // levels are worked out from the model's default levels. For them to follow the real
        // player, the player's skins must be in the dictionary before this call.
        brevok::Skins::PlayerSkinsModel player;
        if (auto it = skins.find(app::PlayerType::Player); it != skins.end()) {
            // A copy is taken, so the base levels stay fixed while the loop writes to the
            // dictionary.
            player = it->second;
        }
        for (app::PlayerType bot : bots) {
            auto it = skins.find(bot);
            // A bot that got no skins is passed over. Using find rather than the index operator
            // keeps this loop from creating an empty entry for it.
            if (it == skins.end()) {
                continue;
            }
            using brevok::Bots::SkinType;
            // The base is the player's level, not the level FillSkins left in the bot's entry.
            // Each kind is worked out on its own: with player levels of building 4, fighter 2 and
            // leader 1, the three calls start from 4, 2 and 1, so a bot's levels need not match
            // one another.
            it->second.BuildingSkinLevel =
                _meta.GetBotSkinUpgradeLevel(bot, SkinType::Building, player.BuildingSkinLevel);
            it->second.FighterSkinLevel =
                _meta.GetBotSkinUpgradeLevel(bot, SkinType::Fighter, player.FighterSkinLevel);
            it->second.LeaderSkinLevel =
                _meta.GetBotSkinUpgradeLevel(bot, SkinType::Leader, player.LeaderSkinLevel);
        }
    }
    // Fills one colour dictionary from two sources. The neutral colour depends on the style alone,
    // while the bots' colours also take the bot list and the level number. The style pointer is
    // handed on as received, null included, so its meaning is left to the two providers. No league
    // shift applies to colours.
    void FillColorSkins(brevok::Skins::PlayerColorSkinsDictionary& colors,
                        std::span<const app::PlayerType> bots, const brevok::Skins::StyleSkin* style,
                        int levelNumber) override {
        _neutral.FillNeutralColorSkin(colors, style);
        _bots.FillColorSkins(colors, bots, style, levelNumber);
    }

private:
    brevok::Skins::NeutralSkinsDataProvider& _neutral;
    brevok::Skins::IBotsSkinsDataProvider& _bots;
    Pvp::PvpMetaController& _meta;
};

// The mini shop sends players to PvP only while it is open.
class MiniShopPvp final : public brevok::MiniShop::IMiniShopPvp {
public:
    using Interfaces = platform::di::Interfaces<brevok::MiniShop::IMiniShopPvp>;
    using Inject = platform::di::Inject<Pvp::IPvpAvailability&, const Pvp::PvpConfigProvider&>;
    MiniShopPvp(Pvp::IPvpAvailability& state, const Pvp::PvpConfigProvider& config)
        : _state(state), _config(config) {
        // Two events share a name here: the one subscribed to belongs to PvP's availability, the
        // one invoked is this object's own. The mini shop can so listen to this adapter without
        // knowing PvP, and it receives the same bool, for example true when PvP opens.
        _changed =
            _state.AvailableChanged.Subscribe([this](bool available) { AvailableChanged.Invoke(available); });
    }
    // The subscribed lambda holds a bare this pointer, so it must be removed before the object
    // goes. The availability object has to outlive this one, because the destructor still uses it.
    ~MiniShopPvp() override { _state.AvailableChanged.Unsubscribe(_changed); }
    // A copy would carry the same subscription id, and both destructors would unsubscribe it,
    // while the lambda would go on pointing at the first object only.
    MiniShopPvp(const MiniShopPvp&) = delete;
    MiniShopPvp& operator=(const MiniShopPvp&) = delete;

    // Asked afresh on each call rather than remembered from the event, so the answer is right even
    // before the first change is announced.
    [[nodiscard]] bool IsAvailable() const override { return _state.IsAvailable(); }
    [[nodiscard]] int GetActivateFromLevel() const override { return _config.GetActivateFromLevel(); }

private:
    Pvp::IPvpAvailability& _state;
    const Pvp::PvpConfigProvider& _config;
    platform::SubscriptionId _changed = 0;
};

// Reads the PvP levels while the bindings are being made. On failure the log gets the full path,
// to show which folder was tried, and the caller gets a default-constructed config. On success
// Load receives the short path, which does not depend on where the assets lie.
Pvp::PvpLevelsConfigs LoadPvpLevels(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path file = assetsRoot / "configs" / "pvp" / "levels.json";
    nlohmann::json document;
    if (!platform::Json::TryParseFile(file.string(), document)) {
        platform::Log::Error("PvpBindings", "LoadPvpLevels",
                             file.string() + " could not be read; no PvP level");
        return {};
    }
    return Pvp::PvpLevelsConfigs::Load(document, "configs/pvp/levels.json");
}

// A battle-emoticons config from configs/pvp/ (comments allowed); a missing or broken file is
// logged and gives the empty config: no emoji.
template <class T>
T LoadEmoticonsConfig(const std::filesystem::path& assetsRoot, const char* name) {
    const std::filesystem::path file = assetsRoot / "configs" / "pvp" / name;
    const std::string source = "configs/pvp/" + std::string(name);
    std::ifstream in(file, std::ios::binary);
    // Holds the reason for the case where the file does not open. TryRead takes the same string,
    // so a parse failure can put its own reason there, and the one log call at the end serves both
    // failures.
    std::string reason = "the file cannot be read";
    nlohmann::json document;
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        // The only successful way out. A file that does not open and a file that does not parse
        // both fall through to the error below.
        if (platform::Json::TryRead(text.str(), document, reason, platform::JsonComments::Allowed)) {
            return T::Load(document, source);
        }
    }
    // For a missing emoticons.json the message reads "configs/pvp/emoticons.json: the file cannot
    // be read; no emoji".
    platform::Log::Error("PvpBindings", "LoadEmoticonsConfig", source + ": " + reason + "; no emoji");
    return {};
}

}  // namespace

// Installs in layers: seed and tools, configs, app modules, then the adapters for other
// subsystems.
void InstallPvp(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                const std::filesystem::path& dataFolder, std::optional<std::uint64_t> runSeed) {
    container.Bind<Pvp::PvpRandomSeed>()
        .FromFactory([runSeed](platform::di::Container&) {
            // The seed is captured by value because the factory can run after InstallPvp has
            // returned and its parameters are gone. An empty optional is passed on as it is, so
            // the seed object can tell "no seed given" from a seed of 0.
            return std::make_unique<Pvp::PvpRandomSeed>(Pvp::PvpRandomSeed{runSeed});
        })
        .AsSingle();
    container.Bind<Pvp::PvpTools>().AsSingle();
    Pvp::PvpConfigsAssetInstaller::FromAssets(assetsRoot, dataFolder).InstallBindings(container);
    // The braced list is built from left to right before InstallBindings is called. The level and
    // emoticon files are therefore read here, in list order, and their errors are logged before
    // any of these modules binds anything.
    Pvp::PvpAppModuleInstaller({std::make_shared<Pvp::PvpScoresModuleInstaller>(),
                                std::make_shared<Pvp::PvpLevelsModuleInstaller>(LoadPvpLevels(assetsRoot)),
                                std::make_shared<Pvp::PvpEnemiesModuleInstaller>(
                                    LoadEmoticonsConfig<Pvp::Emoticons::PvpEnemiesEmotionsConfig>(
                                        assetsRoot, "enemies_emotions.json")),
                                std::make_shared<Pvp::PvpPlayersModuleInstaller>(),
                                std::make_shared<Pvp::PvpLeaderboardsModuleInstaller>(),
                                std::make_shared<Pvp::Leaderboards::UI::PvpLeaderboardsUIModuleInstaller>(),
                                std::make_shared<Pvp::Emoticons::PvpEmoticonsModuleInstaller>(
                                    LoadEmoticonsConfig<Pvp::Emoticons::PvpEmoticonsConfig>(assetsRoot,
                                                                                            "emoticons.json")),
                                std::make_shared<Pvp::Analytics::PvpAnalyticsModuleInstaller>(),
                                std::make_shared<Pvp::PvpDevToolsModuleInstaller>()})
        .InstallBindings(container);
    // The adapters written above sit in an unnamed namespace, so other source files cannot name
    // their classes and reach them through the interfaces bound here.
    container.BindInterfacesTo<PvpLeagueBotsSource>().AsSingle();
    container.BindInterfacesTo<brevok::Bots::BotsPvpConfigsProvider>().AsSingle();
    container.BindInterfacesTo<PvpUpgradesModeProvider>().AsSingle();
    container.BindInterfacesTo<PvpLevelSkinsModeProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopPvp>().AsSingle();
}

void InstallPvpGameplayScene(platform::di::Container& container) {
    Pvp::PvpGameplaySceneInstaller().InstallBindings(container);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> PvpSheetParsers() {
    return Pvp::PvpConfigsAssetInstaller::SheetParsers();
}

// Each PvP area keeps its own register function, and all three receive the same registry and
// injectors.
void RegisterPvpComponents(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    Pvp::UI::RegisterPvpUiComponents(registry, injectors);
    Pvp::Leaderboards::UI::RegisterPvpLeaderboardComponents(registry, injectors);
    Pvp::Emoticons::UI::RegisterPvpEmoticonsUiComponents(registry, injectors);
}

namespace {

// The PvP quests unlock from the level PvP itself opens at.
class PvpQuestsActivationLevel final : public brevok::Quests::IPvpActivationLevel {
public:
    using Interfaces = platform::di::Interfaces<brevok::Quests::IPvpActivationLevel>;
    using Inject = platform::di::Inject<const Pvp::PvpConfigProvider&>;
    explicit PvpQuestsActivationLevel(const Pvp::PvpConfigProvider& config) : _config(config) {}

    // Always succeeds, since the config can be asked at any time. The level is read on each call,
    // so the quests and PvP itself cannot drift apart.
    [[nodiscard]] bool TryGetActivateFromLevel(int& level) const override {
        level = _config.GetActivateFromLevel();
        return true;
    }

private:
    const Pvp::PvpConfigProvider& _config;
};

// The quests' PvP GO is open while PvP is.
class PvpQuestsTab final : public brevok::Quests::StartPvpGame::IQuestsPvpTab {
public:
    using Interfaces = platform::di::Interfaces<brevok::Quests::StartPvpGame::IQuestsPvpTab>;
    using Inject = platform::di::Inject<Pvp::IPvpAvailability&>;
    // Repeats PvP's availability as the tab's own event, with the same value: when PvP closes,
    // listeners of IsOpenChanged get false. As in MiniShopPvp, the lambda holds this, which is why
    // the destructor unsubscribes and copying is deleted.
    explicit PvpQuestsTab(Pvp::IPvpAvailability& pvp) : _pvp(pvp) {
        _changed = _pvp.AvailableChanged.Subscribe([this](bool open) { IsOpenChanged.Invoke(open); });
    }
    ~PvpQuestsTab() override { _pvp.AvailableChanged.Unsubscribe(_changed); }
    PvpQuestsTab(const PvpQuestsTab&) = delete;
    PvpQuestsTab& operator=(const PvpQuestsTab&) = delete;

    // Reads the current state, so a listener that subscribes late can ask here instead of waiting
    // for the next change.
    [[nodiscard]] bool IsOpen() const override { return _pvp.IsAvailable(); }

private:
    Pvp::IPvpAvailability& _pvp;
    platform::SubscriptionId _changed = 0;
};

}  // namespace

// Both adapters take PvP objects by reference, the config provider and the availability, so the
// container must be able to resolve those by the time the quests first ask for either adapter.
void InstallPvpQuestsUnlock(platform::di::Container& container) {
    container.BindInterfacesTo<PvpQuestsActivationLevel>().AsSingle();
    container.BindInterfacesTo<PvpQuestsTab>().AsSingle();
}

}  // namespace project
