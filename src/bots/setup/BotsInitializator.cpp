/*
 * Reacts to three battle events: a level change rebuilds the set of bots, the start runs them and
 * the stop halts them. The set-up path goes from the mode's configs provider through the owners
 * found on the stage to one configured bot per owner. Owners, presets, behaviours and bots are
 * matched purely by index, so their order has to agree throughout. A standard exception on that
 * path is caught in OnLevelChanged, which then removes the bots.
 */
#include "bots/setup/BotsInitializator.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/modes/EGameMode.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/configs/BotsDebugConfigsProvider.h"
#include "bots/configs/IBotsConfigsProvider.h"
#include "bots/logic/BaseBotLogic.h"
#include "bots/random/BotsRandom.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotLogicFactory.h"
#include "bots/setup/IBotLeaderAbilityUsageLogic.h"
#include "bots/setup/IBotsSkinsSelector.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

namespace {

// Used for the error text only; a value outside the enum is printed as its number.
std::string ModeName(Gameplays::EGameMode mode) {
    switch (mode) {
        case Gameplays::EGameMode::MAIN_SAGA:
            return "MAIN_SAGA";
        case Gameplays::EGameMode::PVP:
            return "PVP";
        case Gameplays::EGameMode::DAILY_OPERATIONS:
            return "DAILY_OPERATIONS";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

BotsInitializator::BotsInitializator(Gameplays::ILevelController& levelController,
                                     Gameplays::GameplayStateController& gameplayStateController,
                                     std::vector<IBotsConfigsProvider*> providers,
                                     BotsDebugConfigsProvider* debugProvider,
                                     BotLogicFactory& botLogicFactory,
                                     IBotsLeaderAbilitiesFactory& abilitiesFactory, BotsRandom& botsRandom,
                                     IBotsSkinsSelector& skinsManager, platform::di::Container& instantiator)
    : _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _botsDebugConfigsProvider(debugProvider),
      _botLogicFactory(botLogicFactory),
      _botsLeaderAbilitiesFactory(abilitiesFactory),
      _botsRandom(botsRandom),
      _skinsManager(skinsManager),
      _instantiator(instantiator),
      _botsConfigsProviders(std::move(providers)) {
    // Drawn here, before any level change re-seeds the same generator. The cast to unsigned lets
    // later additions wrap instead of overflowing.
    _levelInstanceBase = static_cast<std::uint32_t>(_botsRandom.NextInt());
}

BotsInitializator::~BotsInitializator() {
    Dispose();
}

// The handlers capture this object, so Dispose has to remove them before it goes away; the ids are
// kept for that.
void BotsInitializator::Initialize() {
    _levelChanged = _levelController.LevelChanged.Subscribe(
        [this](const std::string& id, Gameplays::LevelInfo& level) { OnLevelChanged(id, level); });
    _gameStopped =
        _gameplayStateController.GameStopped.Subscribe([this](Gameplays::StopType) { StopBots(false); });
    _gameStarted = _gameplayStateController.GameStarted.Subscribe([this] { RunBots(); });
}

void BotsInitializator::Dispose() {
    // The three subscriptions are made together, so one id stands for all of them. Clearing the
    // ids makes a second call harmless, which matters because the destructor disposes again.
    if (_levelChanged != 0) {
        _levelController.LevelChanged.Unsubscribe(_levelChanged);
        _gameplayStateController.GameStopped.Unsubscribe(_gameStopped);
        _gameplayStateController.GameStarted.Unsubscribe(_gameStarted);
        _levelChanged = _gameStarted = _gameStopped = 0;
    }
    // Destroying a bot also cancels its running sends.
    _activeBots.clear();
}

void BotsInitializator::RunBots() {
    for (auto& bot : _activeBots) {
        bot->Run();
    }
}

void BotsInitializator::StopBots(bool isPause) {
    for (auto& bot : _activeBots) {
        bot->Stop(isPause);
    }
}

void BotsInitializator::ResumeBots() {
    for (auto& bot : _activeBots) {
        bot->Resume();
    }
}

// The debug provider is optional; a null one counts as inactive.
bool BotsInitializator::IsDebugBotActivated() const {
    return _botsDebugConfigsProvider != nullptr && _botsDebugConfigsProvider->IsActive();
}

std::vector<app::PlayerType> BotsInitializator::GetAllBotsOwnersOnStage(const Gameplays::Stage& stage) {
    // The set removes duplicates and sorts by enum value: buildings owned by Eighth, Player,
    // Second and Eighth give Second, Eighth.
    std::set<app::PlayerType> owners;
    for (const Gameplays::Building* building : stage.Buildings()) {
        if (static_cast<int>(building->Owner()) > static_cast<int>(app::PlayerType::Player)) {
            owners.insert(building->Owner());
        }
    }
    return {owners.begin(), owners.end()};
}

void BotsInitializator::OnLevelChanged(const std::string&, Gameplays::LevelInfo& level) {
    // Successive levels are seeded with base, base + 1, base + 2 and so on. This stands ahead of
    // the set-up, so any draw made during it already belongs to the new level's sequence, and a
    // level whose set-up fails still uses up its number.
    _botsRandom.Regenerate(_levelInstanceBase + _levelInstanceCount++);
    try {
        _currentBotsConfigsProvider = &GetActiveBotsConfigsProvider();
        // Without a current stage there are no owners to serve, so bots left from the previous
        // level are removed.
        if (level.CurrentStage() == nullptr) {
            CreateOrDestroyBotsForLevel(0);
            return;
        }
        PrepareBots(*level.CurrentStage());
    } catch (const std::exception& error) {
        platform::Log::Error(
            "BotsInitializator", "OnLevelChanged",
            std::string(error.what()).empty() ? "the bots could not be set up" : error.what());
        // A failure at the third bot would leave the first two configured and the rest not, so the
        // whole set is dropped.
        CreateOrDestroyBotsForLevel(0);
    }
}

IBotsConfigsProvider& BotsInitializator::GetActiveBotsConfigsProvider() {
    const Gameplays::EGameMode mode = _levelController.GameMode();
    // The first provider with a matching key wins, so the order of the injected list decides
    // between duplicates.
    for (IBotsConfigsProvider* provider : _botsConfigsProviders) {
        if (provider->ProviderKey() == mode) {
            return *provider;
        }
    }
    throw std::logic_error("BotsInitializator->GetActiveBotsConfigsProvider: provider not found for mode=" +
                           ModeName(mode));
}

// The order matters: the bot count must equal the owner count before SetupBotsConfigs indexes the
// owners by bot, and SetLevelInfo needs the logic and preset that the set-up stores.
void BotsInitializator::PrepareBots(const Gameplays::Stage& stage) {
    const std::vector<app::PlayerType> owners = GetAllBotsOwnersOnStage(stage);
    _skinsManager.SelectSkinsForBots(owners);
    CreateOrDestroyBotsForLevel(owners.size());
    SetupBotsConfigs(owners);
    for (auto& bot : _activeBots) {
        bot->SetLevelInfo(stage);
    }
}

// Bots are reused between levels and only the difference is made or destroyed. Going from three to
// one drops the last two; the one at index 0 stays and gets its new owner in Setup.
void BotsInitializator::CreateOrDestroyBotsForLevel(std::size_t count) {
    while (_activeBots.size() < count) {
        _activeBots.push_back(_instantiator.Instantiate<Bot>());
    }
    while (_activeBots.size() > count) {
        _activeBots.pop_back();
    }
}

void BotsInitializator::SetupBotsConfigs(const std::vector<app::PlayerType>& owners) {
    const int n = static_cast<int>(_activeBots.size());
    // An active debug provider takes precedence over the one chosen for the game mode.
    IBotsConfigsProvider& source = IsDebugBotActivated()
                                       ? static_cast<IBotsConfigsProvider&>(*_botsDebugConfigsProvider)
                                       : *_currentBotsConfigsProvider;
    const std::vector<const BotBehaviourConfig*> behaviours = source.GetBotsBehaviours(n);
    const std::vector<const BaseBotPreset*> presets = source.GetBotsPresets(n);
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A provider may return fewer entries than asked for; the gap is treated like a null entry
        // and rejected below.
        const BaseBotPreset* preset = index < presets.size() ? presets[index] : nullptr;
        const BotBehaviourConfig* behaviour = index < behaviours.size() ? behaviours[index] : nullptr;
        if (preset == nullptr || behaviour == nullptr) {
            throw std::invalid_argument(
                "BotsInitializator->SetupBotsConfigs: no preset or behaviour for bot " + std::to_string(i));
        }
        // Logic and abilities are both made before Setup is called, so an exception from either
        // leaves this bot's earlier configuration in place until the caller clears the set.
        std::unique_ptr<BaseBotLogic> logic = _botLogicFactory.CreateBotLogic(preset, *behaviour);
        auto abilities = _botsLeaderAbilitiesFactory.CreateBotAbilityUseLogic(*preset, owners[index]);
        _activeBots[index]->Setup(owners[index], *preset, *behaviour, std::move(logic), std::move(abilities));
    }
}

}  // namespace brevok::Bots
