// A bot logic for the decision loop's tests: its search is whatever the test gives it (by default a
// worker search that generates the candidates and simulates each), and it records when searches
// start and commands are raised.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/logic/BaseBotLogic.h"
#include "bots/simulation/BotStateSimulator.h"
#include "bots/state/StatePlayerPowerData.h"
#include "bots/support/BotsBattle.h"

namespace bots_testing {

// Each call to Calculate adds one entry to Started and one to SearchSeeds, and each raised command
// adds one to Raised and one to Commands, so equal indexes within a pair belong to the same search
// or the same command.
class TestBotLogic final : public brevok::Bots::BaseBotLogic {
public:
    using Search = std::function<platform::Task<brevok::Bots::BotCalculationResult>(
        std::shared_ptr<brevok::Bots::BotSearchContext>, platform::CancellationToken)>;

    // Everything the base class needs is resolved from the given battle's container, and _interest
    // is kept as a reference, so the service it refers to must outlive this object.
    explicit TestBotLogic(BotsBattle& battle)
        : BaseBotLogic("TestBotLogic", battle.Context.Resolve<brevok::Bots::BotsRandom>(),
                       battle.Context.Resolve<brevok::Bots::BotStateUtility>(),
                       battle.Context.Resolve<brevok::Gameplays::BuildingsEventsBus>(),
                       battle.Context.Resolve<brevok::Gameplays::ForcesBalance>(),
                       battle.Context.Resolve<brevok::Gameplays::GameplayStateController>(),
                       battle.Context.Container(), battle.Context.Resolve<brevok::Gameplays::BattleClock>()),
          _interest(battle.Context.Resolve<brevok::Bots::BotCommandInterestService>()) {
        CommandGenerated.Subscribe([this](const brevok::Bots::BotCommand& command) {
            Raised.push_back(Now());
            Commands.push_back(command);
        });
    }

    // A worker search: every candidate simulated for two seconds, the one leaving the bot the most
    // forces wins. Stops at the next candidate once the loop is stopped.
    static brevok::Bots::BotCalculationResult Simulate(
        brevok::Bots::BotSearchContext& search, const brevok::Bots::BotCommandInterestService& interest,
        std::atomic<int>* visited = nullptr) {
        using namespace brevok::Bots;
        BotCommandsGenerator::GeneratePossibleCommands(search.Candidates, search.StartState, search.Owner, 2,
                                                       interest, ECommandType::All, false, search.Scratch);
        // With no candidates the loop does not run and the result stays WAIT with weight -1. A
        // candidate has to score above -1 to replace it.
        BotCalculationResult best{-1.0f, BotCommand::WAIT};
        for (std::size_t i = 0; i < search.Candidates.size(); ++i) {
            // The check comes before the visit is counted, so visited covers only the candidates
            // the search went on to simulate.
            search.ThrowIfCancelled();
            if (visited) {
                visited->fetch_add(1);
            }
            // Work is one shared scratch state. It is reset from StartState for each candidate, as
            // otherwise the commands already tried would carry over into the next score.
            search.Work.CopyFrom(search.StartState);
            BotStateSimulator::ExecuteCommand(search.Work, search.Candidates[i]);
            BotStateSimulator::TraceState(search.Owner, search.Infos, search.Work, {10, true}, 2.0f, 0.25f);
            // The random term, scaled by 0.01, separates candidates that leave equal forces. One
            // number is drawn per candidate, so the same seed and the same candidate order give
            // the same terms.
            const float forces =
                search.Work.GetMyForces(search.Owner, true, true) + search.Random.NextFloat() * 0.01f;
            search.Decisions.push_back({static_cast<int>(i), forces});
            // The comparison is strict, so on an exact tie the earlier candidate is kept.
            if (forces > best.Weight) {
                best = {forces, search.Candidates[i]};
            }
        }
        return best;
    }

    // While this is empty, Calculate runs the worker search built on Simulate.
    Search OnSearch;
    float Period = 1.0f;
    std::vector<float> Started;
    std::vector<float> Raised;
    std::vector<brevok::Bots::BotCommand> Commands;
    std::vector<std::uint32_t> SearchSeeds;

protected:
    platform::Task<brevok::Bots::BotCalculationResult> Calculate(
        app::PlayerType owner, const brevok::Bots::BuildingStateInfos& infos,
        brevok::Bots::BotSimulationState startState, brevok::Bots::BotsRandom searchRandom,
        platform::CancellationToken token) override {
        Started.push_back(Now());
        // The state is read before the generator is handed to the context, so it is the seed the
        // search starts from.
        SearchSeeds.push_back(searchRandom.State());
        auto context = std::make_shared<brevok::Bots::BotSearchContext>(owner, infos, std::move(startState),
                                                                        searchRandom, token);
        if (OnSearch) {
            return OnSearch(std::move(context), token);
        }
        // The lambda captures the service's address and not this object, so the search itself does
        // not touch the logic's fields from the worker.
        const brevok::Bots::BotCommandInterestService* interest = &_interest;
        return RunSearch(
            std::move(context),
            [interest](brevok::Bots::BotSearchContext& search) { return Simulate(search, *interest); },
            token);
    }
    float GetNextDecisionDelay() override { return Period; }

public:
    using BaseBotLogic::RunSearch;

private:
    brevok::Bots::BotCommandInterestService& _interest;
};

}  // namespace bots_testing
