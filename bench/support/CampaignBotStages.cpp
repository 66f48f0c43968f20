/*
 * Builds mid-battle snapshots of campaign stages for the bot benchmarks and lists a bot's
 * candidate commands in a plain way to compare against. A stage is loaded and started once in a
 * real battle container, its state is copied out, and that start is then grown into a snapshot in
 * which the camps hold more buildings and have groups under way. Both steps are cached for the
 * life of the process, so callers may keep the returned references. The candidate list follows a
 * fixed order, which the comparison at the end depends on.
 */
#include "CampaignBotStages.h"
#include "BotsBattleContext.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "battle/buildings/Building.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/stats/IMetaController.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"

namespace bench_support {

namespace {

using namespace brevok::Gameplays;
using brevok::Bots::BotSimulationState;
using brevok::Bots::GroupModel;

// The battle time the snapshots stand at.
constexpr float SNAPSHOT_TIME = 40.0f;

using StageContext = BotsBattleContext;

// A stage as it starts: each camp on its spawn, and the camps in the order the bot comes first.
struct StartedStage {
    BotSimulationState State;
    // Indexed by the owner's numeric value, not by position in Camps.
    brevok::Bots::BuildingStateInfos Infos;
    std::vector<app::PlayerType> Camps;
    // Building indices parallel to Camps: entry c is the spawn of camp c. The two lists have to be
    // changed together.
    std::vector<int> Spawns;
};

// Throws instead of returning a partial stage, so a benchmark never runs on a map that did not
// load or lacks spawns.
StartedStage StartStage(std::string_view levelName, int stageIndex) {
    const auto path = platform::Assets::DefaultRoot() / "levels" / "campaign" / (std::string(levelName) + ".json");
    std::ifstream file(path);
    LevelTemplate level;
    // The order of the tests matters: parsing needs a readable file, and the stage count means
    // something just after Load has filled the level.
    if (!file.good() || !LevelTemplate::Load(nlohmann::json::parse(file), levelName, level) ||
        stageIndex < 0 || stageIndex >= static_cast<int>(level.Stages.size())) {
        throw std::runtime_error("the campaign stage " + std::string(levelName) + " did not load");
    }
    StartedStage started;
    // The player takes the first player spawn, the bots the others in stage order.
    int player = -1;
    const auto& entries = level.Stages[static_cast<std::size_t>(stageIndex)].Buildings;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)].Spawn.has_value()) {
            const bool forPlayer = *entries[static_cast<std::size_t>(i)].Spawn != SpawnPoint::ESpawnType::Bot;
            // A further player spawn falls through to the bots. With player spawns at entries 0
            // and 5 and a bot spawn at 3, the player gets 0 and the bots get 3 and 5.
            if (player < 0 && forPlayer) {
                player = i;
            } else {
                started.Spawns.push_back(i);
            }
        }
    }
    if (player < 0 || started.Spawns.empty()) {
        throw std::runtime_error("the campaign stage " + std::string(levelName) + " has no player and bot spawns");
    }
    for (int b = 0; b < static_cast<int>(started.Spawns.size()); ++b) {
        // Bots take consecutive owner values starting at BOT, in the order of their spawns.
        started.Camps.push_back(static_cast<app::PlayerType>(static_cast<int>(BOT) + b));
    }
    // The player goes second in both lists, which keeps them parallel. With two bots the camps
    // become BOT, Player, BOT + 1, and spawns 3 and 5 with player 0 become 3, 0, 5. At least one
    // bot is certain after the check above, so begin() + 1 is valid.
    started.Camps.insert(started.Camps.begin() + 1, app::PlayerType::Player);
    started.Spawns.insert(started.Spawns.begin() + 1, player);

    // Lives for this function alone; what the snapshot needs is stored in started before the
    // services go away.
    StageContext context;
    context.level = context.container.Resolve<LevelTemplateFactory>().Instantiate(level);
    int index = stageIndex;
    context.level->ChangeCurrentStage(index, static_cast<int>(started.Camps.size()) - 1);
    const auto buildings = context.level->CurrentBuildings();
    for (Building* building : buildings) {
        // Clears the owners first, so that after the next loop the camps hold their spawns and
        // nothing else. The spawn indices come from the template's entries and are used on these
        // buildings, so both must be in the same order.
        building->SetStartOwner(app::PlayerType::Neutral);
    }
    for (std::size_t c = 0; c < started.Camps.size(); ++c) {
        buildings[static_cast<std::size_t>(started.Spawns[c])]->SetStartOwner(started.Camps[c]);
    }
    context.level->StartCurrentStage();
    auto& utility = context.container.Resolve<brevok::Bots::BotStateUtility>();
    started.Infos = utility.GetStateInfos(buildings);
    started.State = utility.GenerateCurrentState(BOT, buildings, started.Infos, SNAPSHOT_TIME);
    for (app::PlayerType camp : started.Camps) {
        // Written as a negated comparison so that a NaN speed is rejected too, not just zero or a
        // negative one.
        if (!(started.Infos[static_cast<std::size_t>(camp)].FighterSpeed > 0.0f)) {
            throw std::runtime_error("a camp of " + std::string(levelName) + " has no fighter figures");
        }
    }
    return started;
}

const StartedStage& Started(std::string_view level, int stage) {
    static std::map<std::tuple<std::string, int>, std::unique_ptr<StartedStage>> cache;
    auto& slot = cache[{std::string(level), stage}];
    if (!slot) {
        // If StartStage throws, the slot stays empty and the next call tries again.
        slot = std::make_unique<StartedStage>(StartStage(level, stage));
    }
    return *slot;
}

float Distance(const BotSimulationState& s, int a, int b) {
    return glm::distance(s.Buildings[static_cast<std::size_t>(a)].Position,
                         s.Buildings[static_cast<std::size_t>(b)].Position);
}

// The nearest building to from whose owner passes accept; -1 when none.
template <class Accept>
int Nearest(const BotSimulationState& s, int from, Accept accept) {
    int best = -1;
    for (int i = 0; i < s.BuildingsCount; ++i) {
        // The strict comparison lets the lower index win a tie, which keeps the snapshots the same
        // from run to run. The starting building itself is never returned.
        if (i != from && accept(s.Buildings[static_cast<std::size_t>(i)].Owner) &&
            (best < 0 || Distance(s, from, i) < Distance(s, from, best))) {
            best = i;
        }
    }
    return best;
}

// Works on a copy of the started stage, so one cached start can serve several sizes of the bot's
// holding.
std::unique_ptr<CampaignBotStage> Grow(const StartedStage& started, int own) {
    auto out = std::make_unique<CampaignBotStage>();
    BotSimulationState& s = out->State;
    s.CopyFrom(started.State);
    out->Infos = started.Infos;
    const int n = s.BuildingsCount;
    const int camps = static_cast<int>(started.Camps.size());
    // Leaves at least one building for each other camp: with 12 buildings and 3 camps the bot can
    // hold from 1 to 10. Each camp has its own spawn, so the upper bound is not below 1.
    own = std::clamp(own, 1, n - (camps - 1));
    out->Camps = camps;
    // What each other camp gets. With 12 buildings, 3 camps and own at 6 it is min(12 / 4, 6 / 3)
    // = 2, so the quotas are 6, 2 and 2 and two buildings stay neutral.
    out->Share = std::max(1, std::min(n / (camps + 1), (n - own) / camps));
    std::vector<int> quota(static_cast<std::size_t>(camps), out->Share);
    quota[0] = own;
    for (int c = 0; c < camps; ++c) {
        // The spawn is already held and counts towards the quota.
        --quota[static_cast<std::size_t>(c)];
    }
    // Round by round each camp takes the free building nearest its spawn.
    for (bool taken = true; taken;) {
        taken = false;
        for (int c = 0; c < camps; ++c) {
            if (quota[static_cast<std::size_t>(c)] <= 0) {
                continue;
            }
            const int spawn = started.Spawns[static_cast<std::size_t>(c)];
            const int pick = Nearest(s, spawn, [](app::PlayerType o) { return o == app::PlayerType::Neutral; });
            if (pick < 0) {
                continue;
            }
            // Written at once, so the next camp in the same round no longer sees this building as
            // free.
            s.Buildings[static_cast<std::size_t>(pick)].Owner = started.Camps[static_cast<std::size_t>(c)];
            --quota[static_cast<std::size_t>(c)];
            taken = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        brevok::Bots::BuildingModel& b = s.Buildings[static_cast<std::size_t>(i)];
        if (b.Owner == app::PlayerType::Neutral) {
            continue;
        }
        // The building was copied with the figures of its owner at the start, so a newly taken one
        // needs those of its camp.
        b.StateInfo = out->Infos[static_cast<std::size_t>(b.Owner)];
        const float limit = static_cast<float>(std::max(b.StateInfo.SpawnLimit, 10));
        // Spreads the fill from 30% to 90% of the limit by index. At a limit of 30, building 3
        // gets floor(30 * 0.66) = 19.
        b.CurrentPopulation = std::floor(limit * (0.3f + 0.12f * static_cast<float>(i % 6)));
    }
    int groups = 0;
    for (int c = 0; c < camps; ++c) {
        const app::PlayerType camp = started.Camps[static_cast<std::size_t>(c)];
        int sent = 0;
        // Each camp sends up to two groups, from its first two buildings by index.
        for (int i = 0; i < n && sent < 2; ++i) {
            if (s.Buildings[static_cast<std::size_t>(i)].Owner != camp) {
                continue;
            }
            int target = -1;
            // The second group of each other camp heads for the bot's nearest building, so the bot
            // has attacks to answer. First groups, and the bot's own, go to the nearest building
            // the camp does not hold.
            if (sent == 1 && camp != BOT) {
                target = Nearest(s, i, [](app::PlayerType o) { return o == BOT; });
            }
            if (target < 0) {
                target = Nearest(s, i, [camp](app::PlayerType o) { return o != camp; });
            }
            if (target < 0) {
                break;
            }
            GroupModel& g = s.Groups[static_cast<std::size_t>(groups++)];
            // Clears whatever the copied state had in this slot, so the fields not set below have
            // their defaults.
            g = GroupModel{};
            g.Owner = camp;
            // Gives 39.6 for a camp's first group and 39.2 for its second.
            g.CreationTimestamp = SNAPSHOT_TIME - 0.4f * static_cast<float>(sent + 1);
            g.Source = i;
            g.Target = target;
            g.SourcePoint = s.Buildings[static_cast<std::size_t>(i)].Position;
            g.TargetPoint = s.Buildings[static_cast<std::size_t>(target)].Position;
            g.StateInfo = out->Infos[static_cast<std::size_t>(camp)];
            g.SpawnAmountFactor = 1.0f;
            // Sizes differ by group and camp: the second group of camp 1 has 8 + 3 + 1 = 12.
            g.Amount = 8 + 3 * sent + c;
            g.LastBurstTimestamp = BotSimulationState::NOT_DEFINED;
            ++sent;
        }
    }
    s.GroupsCount = groups;
    return out;
}

}  // namespace

const CampaignBotStage& CampaignStage(std::string_view level, int stage, int own) {
    static std::map<std::tuple<std::string, int, int>, std::unique_ptr<CampaignBotStage>> cache;
    // The key holds own as it was asked for, before clamping, so two requests beyond the limit
    // give two equal snapshots.
    auto& slot = cache[{std::string(level), stage, own}];
    if (!slot) {
        slot = Grow(Started(level, stage), own);
    }
    return *slot;
}

int EvenShare(std::string_view level, int stage) {
    const StartedStage& started = Started(level, stage);
    // Counts the neutral buildings as one more camp: 12 buildings and 3 camps give 3. This is the
    // same bound that Grow puts on the share of the other camps.
    return std::max(1, started.State.BuildingsCount / (static_cast<int>(started.Camps.size()) + 1));
}

namespace {

using brevok::Bots::BotCommand;
using brevok::Bots::BotSourceIds;
using brevok::Bots::ECommandType;

// Appends the subsets of size k of ids in the order of increasing bit masks over their ranks: the
// highest member is chosen outermost, from low to high, the rest below it the same way.
void AddSubsets(std::span<const int> ids, int k, std::vector<int>& chosen, std::vector<BotSourceIds>& out) {
    if (k == 0) {
        // Members were chosen from high to low, so reading them backwards restores the order they
        // have in ids.
        out.push_back(std::make_shared<const std::vector<int>>(chosen.rbegin(), chosen.rend()));
        return;
    }
    // Starts at k - 1 so that enough lower ranks remain for the rest. For ids 2, 5, 7 and k = 2
    // the result is {2, 5}, {2, 7}, {5, 7}.
    for (int top = k - 1; top < static_cast<int>(ids.size()); ++top) {
        chosen.push_back(ids[static_cast<std::size_t>(top)]);
        AddSubsets(ids.first(static_cast<std::size_t>(top)), k - 1, chosen, out);
        chosen.pop_back();
    }
}

// Gives an empty list when k exceeds the number of ids.
std::vector<BotSourceIds> Subsets(const std::vector<int>& ids, int k) {
    std::vector<BotSourceIds> out;
    std::vector<int> chosen;
    AddSubsets(ids, k, chosen, out);
    return out;
}

}  // namespace

// Appends to commands without clearing it: first the wait, then defences, then attacks, with
// larger source sets before smaller ones. SameCommands compares by position, so changing any
// loop's direction changes the outcome of a comparison.
void PlainCandidates(std::vector<BotCommand>& commands, const BotSimulationState& state, app::PlayerType owner,
                     int maxSources, const brevok::Bots::BotCommandInterestService& interest, ECommandType mask,
                     bool isPartialMoveEnabled) {
    const auto add = [&](ECommandType type, const BotSourceIds& sources, int target) {
        // A multiplier of exactly zero drops the command along with its partial twin; otherwise
        // the twin follows the full move directly.
        const float multiplier = interest.CalculateMultiplier(state, *sources, target);
        if (multiplier == 0.0f) {
            return;
        }
        const int count = static_cast<int>(sources->size());
        commands.push_back({type, sources, count, target, false, multiplier});
        if (isPartialMoveEnabled) {
            commands.push_back({type, sources, count, target, true, multiplier});
        }
    };
    if (HasAny(mask, ECommandType::Wait)) {
        // Bypasses add, so the interest service has no say in whether waiting is offered.
        commands.push_back({ECommandType::Wait, BotCommand::WAIT.Sources, 0, -1, false, 1.0f});
    }
    std::vector<int> mine;
    for (int i = 0; i < state.BuildingsCount; ++i) {
        const auto& b = state.Buildings[static_cast<std::size_t>(i)];
        // A building with less than one unit of population cannot be a source, and since defence
        // targets come from the same list, it is not defended either.
        if (b.Owner == owner && b.CurrentPopulation >= 1.0f) {
            mine.push_back(i);
        }
    }
    const int c = static_cast<int>(mine.size());
    if (HasAny(mask, ECommandType::Defence) && c >= 2) {
        // At most c - 1 sources, because the target must be one of the owner's buildings outside
        // the set. With 4 buildings and maxSources 3 the sizes run 3, 2, 1.
        for (int k = std::min(c - 1, maxSources); k >= 1; --k) {
            // Built once per size and shared by the commands, which hold pointers to the same id
            // lists.
            const std::vector<BotSourceIds> subsets = Subsets(mine, k);
            for (auto target = mine.rbegin(); target != mine.rend(); ++target) {
                for (const BotSourceIds& subset : subsets) {
                    if (std::find(subset->begin(), subset->end(), *target) == subset->end()) {
                        add(ECommandType::Defence, subset, *target);
                    }
                }
            }
        }
    }
    if (HasAny(mask, ECommandType::Attack) && c > 0) {
        const bool others = HasAny(mask, ECommandType::Attack_Player);
        for (int k = std::min(c, maxSources); k >= 1; --k) {
            const std::vector<BotSourceIds> subsets = Subsets(mine, k);
            for (int target = 0; target < state.BuildingsCount; ++target) {
                const app::PlayerType to = state.Buildings[static_cast<std::size_t>(target)].Owner;
                // With the Attack_Player bit each building not held by the owner is a target,
                // neutral ones and those of other bots included. Without it just the neutral ones
                // are.
                if (others ? to == owner : to != app::PlayerType::Neutral) {
                    continue;
                }
                const ECommandType type = to == app::PlayerType::Neutral  ? ECommandType::Attack_Neutral
                                          : to == app::PlayerType::Player ? ECommandType::Attack_Player
                                                                          : ECommandType::Attack_EnemyBot;
                for (const BotSourceIds& subset : subsets) {
                    add(type, subset, target);
                }
            }
        }
    }
}

// Compares the listed ids and not the shared pointers, so equal sets held in separate lists match.
// Multipliers must be exactly equal, with no tolerance.
bool SameCommand(const BotCommand& a, const BotCommand& b) {
    const auto sa = a.SourceIds();
    const auto sb = b.SourceIds();
    return a.Type == b.Type && a.Target == b.Target && a.IsPartialMove == b.IsPartialMove &&
           a.InterestMultiplier == b.InterestMultiplier && std::equal(sa.begin(), sa.end(), sb.begin(), sb.end());
}

bool SameCommands(const std::vector<BotCommand>& a, const std::vector<BotCommand>& b) {
    // The form with both ends also returns false for lists of different lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameCommand);
}

}  // namespace bench_support
