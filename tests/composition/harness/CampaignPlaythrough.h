// One campaign battle played as a person plays it, in the game as brevok composes it: a fresh save
// on the given absolute level, the start-up road, the main menu, the countdown, the battle against
// the shipped bots and the result screen, back to the menu. The harness has one finger and the
// screen: it taps what a window offers (the consent windows, the skip-currency gift, the
// reinforcement offer's refusal, the result screen's continue, PLAY), and in the battle it lets its
// player decide on what the screen shows and drags through the touch input, one drag at a time, with
// a person's pause of 0.3 to 1 s between actions. It never presses a development button and never
// commands the bots. It watches the battle's events only for the record.
//
// Main thread; one playthrough at a time in a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "composition/harness/BattleBoard.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/HarnessPlayer.h"
#include "composition/harness/HumanFinger.h"
#include "composition/harness/PlaythroughRecord.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

namespace project::harness {

struct PlaythroughSettings {
    // The seed the tests and the soak play an absolute level with, the same for every player.
    [[nodiscard]] static std::uint64_t SeedOf(int absoluteLevel) {
        return 5000u + static_cast<std::uint64_t>(absoluteLevel);
    }

    int AbsoluteLevel = 1;
    // A name MakeHarnessPlayer knows.
    std::string Player = "sensible";
    std::uint64_t Seed = 1;
    double FrameSeconds = 1.0 / 60.0;
    // Battle seconds after which the battle counts as undecided.
    double TimeLimitSeconds = 300.0;
};

class CampaignPlaythrough {
public:
    // Game seconds the start-up road and the menu may take before the battle starts.
    static constexpr double StartLimitSeconds = 120.0;
    // Game seconds the result screen may take to lead back to the menu.
    static constexpr double ReturnLimitSeconds = 60.0;

    // Builds the game on a fresh save in dataFolder (which must exist and outlive the playthrough).
    // An unknown player name asserts.
    CampaignPlaythrough(const std::filesystem::path& dataFolder, const PlaythroughSettings& settings);
    ~CampaignPlaythrough();
    CampaignPlaythrough(const CampaignPlaythrough&) = delete;
    CampaignPlaythrough& operator=(const CampaignPlaythrough&) = delete;

    // Plays until the menu is back after the battle, the battle's time limit, or a step's limit.
    PlaythroughRecord Run();

    // The running game, for tests that look at it after Run.
    [[nodiscard]] ComposedGame& Game() { return _game; }

private:
    void Subscribe();
    // What the person does in this frame, if they are not busy or pausing.
    void Act();
    // Taps the first button a window offers; false when none is offered.
    bool TapOfferedButton();
    bool TryTap(const char* path);
    // Touches beside the cards of a shown pre-battle bonus screen (the harness picks none); false
    // when it is not shown.
    bool TrySkipBonuses();
    void Drag(const Move& move, const BattleBoard& board);
    void Pause();
    void OnCapture(int side);
    [[nodiscard]] bool IsReady(const char* path) const;
    // A press at the world point would not reach the battlefield.
    [[nodiscard]] bool IsCovered(glm::vec2 world);
    [[nodiscard]] double BattleTime() const;
    [[nodiscard]] int Frames(double seconds) const;

    PlaythroughSettings _settings;
    ComposedGame _game;
    HumanFinger _finger;
    std::unique_ptr<HarnessPlayer> _player;
    platform::Random _random;
    platform::SubscriptionBag _subscriptions;
    PlaythroughRecord _record;
    std::int64_t _frame = 0;
    std::int64_t _nextActFrame = 0;
    std::int64_t _stopFrame = 0;
    double _startTime = 0.0;
    double _endTime = 0.0;
    double _lastCaptureTime = 0.0;
    bool _started = false;
    bool _stopped = false;
    // The drag in the finger, until the game sends it or the next drag starts.
    std::optional<Move> _dragged;
    BattleBoard _draggedBoard;
};

}  // namespace project::harness
