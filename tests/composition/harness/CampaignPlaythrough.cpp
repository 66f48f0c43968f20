/*
 * Runs one battle as a loop of frames: Run checks its limits, Act chooses at most one tap or drag,
 * the finger feeds it into the input, and the game steps. Act does nothing while the finger is
 * moving or a pause lasts, so actions never overlap. The handlers set up in Subscribe fire from
 * the game's events, mark the battle as started or stopped and fill the record that Run completes
 * and returns. Times in the record come from the game's clock, while pauses and the start and
 * return limits count frames.
 */
#include "composition/harness/CampaignPlaythrough.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/input/InputManager.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/tutorials/LevelTutorialSystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElementFinder.h"
#include "platform/ui/View.h"

namespace project::harness {
namespace {

using brevok::Gameplays::GameplayStateController;
using brevok::Gameplays::StopType;

// Serves twice: tapped to start the battle, and looked up afterwards as the sign that the menu is
// back.
constexpr const char* PlayButton = "MenuCanvas/MainMenu/play";
constexpr const char* BonusesScreen = "MenuCanvas/BonusesScreen";
// What the windows offer, in the order a person answers them: the consent windows of a first start,
// the reinforcement offer (refused: the harness plays without ads), the menu's offer popups and
// their "don't miss out" (closed: the harness buys nothing), the skip-currency intro's gift, the
// rewards popup, the region race's windows (start, the rules' and the leaderboard's close, a claim,
// the race over), the idle earning popup's claim and close, the lucky wheel's close (the harness
// spins nothing), the new and the expired album's close, and the result screens' continue.
constexpr const char* OfferedButtons[] = {
    "GdprCanvas/GDPRWindow/panel/accept",
    "ConsentFormCanvas/ConsentForm/panel/accept_all",
    "MenuCanvas/Popups/UIReinforcementPopup/no_thanks/button",
    "MenuCanvas/Popups/UIStarterOfferPopup/panel/close",
    "MenuCanvas/Popups/UINoAdsOfferPopup/panel/close",
    "MenuCanvas/Popups/UIDoNotMissOutPopup/panel/close",
    "MenuCanvas/Popups/SkipitsIntroPopup/panel/claim",
    "MenuCanvas/Popups/RewardsPopup/panel/close/button",
    "MenuCanvas/Popups/RegionRushStartPopup/panel/start",
    "MenuCanvas/Popups/RegionRushRulesPopup/panel/close",
    "MenuCanvas/Popups/RegionRushLeaderboardPopup/panel/claim",
    "MenuCanvas/Popups/RegionRushLeaderboardPopup/panel/close",
    "MenuCanvas/Popups/RegionRushRaceIsOverPopup/panel/close",
    "MenuCanvas/Popups/IdleEarningPopup/panel/claim",
    "MenuCanvas/Popups/IdleEarningPopup/panel/close",
    "MenuCanvas/Popups/UILuckyWheelPopup/panel/close",
    "MenuCanvas/Popups/UIAlbumGeneratedPopup/panel/close",
    "MenuCanvas/Popups/UIAlbumExpirationPopup/panel/close",
    "MenuCanvas/WINScreen/continue/button",
    "MenuCanvas/LOSEScreen/panel/continue",
};
// A person's pause between two actions.
constexpr double ShortestPause = 0.3;
// The pause is drawn anew for each action and starts once the finger is done, see Pause.
constexpr double LongestPause = 1.0;
// Resting this long on an own building adds it to the drag (the game asks for 0.25 s).
constexpr double RestSeconds = 0.35;
// Both are frames, not seconds, so they last longer in game time when FrameSeconds is larger.
constexpr int PressFrames = 2;
constexpr int AimFrames = 3;

}  // namespace

// The finger is built on the game's input and camera, so _game has to be declared before _finger.
// The seed label "harness" covers only the way to the battle; the generator is seeded again when
// the battle starts.
CampaignPlaythrough::CampaignPlaythrough(const std::filesystem::path& dataFolder,
                                         const PlaythroughSettings& settings)
    : _settings(settings),
      _game(dataFolder,
            ComposedGame::Settings{settings.Seed, settings.FrameSeconds, settings.AbsoluteLevel, {}}),
      _finger(_game.Input(), _game.MainCamera()),
      _player(MakeHarnessPlayer(settings.Player)),
      _random(platform::Random::DeriveSeed(settings.Seed, "harness")) {
    assert(_player != nullptr && "an unknown harness player");
    _record.AbsoluteLevel = settings.AbsoluteLevel;
    _record.Player = settings.Player;
    Subscribe();
}

// The handlers capture this and write to _record and _dragged, which are declared after
// _subscriptions and so are destroyed before it. Clearing here ends the events while those members
// still exist.
CampaignPlaythrough::~CampaignPlaythrough() {
    _subscriptions.Clear();
}

// The handlers do no playing of their own beyond setting the first pause; they turn battle events
// into the flags that steer Run and Act and into the numbers of the record.
void CampaignPlaythrough::Subscribe() {
    platform::di::Container& container = _game.Container();
    auto& state = container.Resolve<GameplayStateController>();
    _subscriptions.Add(state.GameStarted, [this, &container] {
        _started = true;
        _startTime = _lastCaptureTime = _game.Clock().Time();
        _record.LevelId = container.Resolve<brevok::Gameplays::LevelController>().CurrentLevelId();
        // StageIndex counts from 0 and the record from 1, so the first stage is written as 1.
        _record.Stage = container.Resolve<brevok::Gameplays::LevelSystem>().StageIndex() + 1;
        // However many frames the start-up and the menu took, the battle is played the same for a seed.
        _random.Seed(platform::Random::DeriveSeed(_settings.Seed, "battle"));
        // Comes after the new seed, so the first pause of the battle is already drawn from the
        // battle's own sequence.
        Pause();
    });
    _subscriptions.Add(state.GameStopped, [this](StopType type) {
        // Only the first stop after a start counts; a later one would overwrite the result and
        // restart the return limit.
        if (!_started || _stopped) {
            return;
        }
        _stopped = true;
        _stopFrame = _frame;
        _endTime = _game.Clock().Time();
        _record.Result = type == StopType::Win    ? PlaythroughRecord::Outcome::Won
                         : type == StopType::Lose ? PlaythroughRecord::Outcome::Lost
                                                  : PlaythroughRecord::Outcome::Undecided;
    });
    auto& buildings = container.Resolve<brevok::Gameplays::BuildingsEventsBus>();
    _subscriptions.Add(buildings.BuildingOwnerChanged, [this](brevok::Gameplays::Building&,
                                                              app::PlayerType owner, app::PlayerType before) {
        // A change to Neutral is no capture, and neither is an event that names the same owner
        // twice.
        if (_started && !_stopped && owner != before && owner != app::PlayerType::Neutral) {
            OnCapture(static_cast<int>(owner));
        }
    });
    auto& input = container.Resolve<brevok::Gameplays::InputManager>();
    _subscriptions.Add(input.FightersSent,
                       [this](std::span<brevok::Gameplays::Building* const>, brevok::Gameplays::Building&) {
                           ++_record.Sends;
                           // The player hears of a move only once the game has sent fighters,
                           // together with the board it was decided on rather than the present
                           // one. The reset keeps a further send event from reporting the same
                           // drag again.
                           if (_dragged) {
                               _player->MoveMade(_draggedBoard, *_dragged, BattleTime());
                               _dragged.reset();
                           }
                       });
}

// Ends in one of four ways: the menu is back, the battle did not start in time, the menu did not
// return in time, or the battle ran into its time limit. In the last three BackInMenu stays false,
// and a battle that was already won or lost keeps that result.
PlaythroughRecord CampaignPlaythrough::Run() {
    const std::int64_t startLimit = Frames(StartLimitSeconds);
    const std::int64_t returnLimit = Frames(ReturnLimitSeconds);
    while (!_record.BackInMenu) {
        if (!_started && _frame >= startLimit) {
            platform::Log::Warning("CampaignPlaythrough", "Run",
                                   fmt::format("the battle did not start within {:g} s", StartLimitSeconds));
            break;
        }
        if (_stopped && _frame - _stopFrame >= returnLimit) {
            platform::Log::Warning("CampaignPlaythrough", "Run",
                                   "the menu did not come back after the battle");
            break;
        }
        if (_started && !_stopped && BattleTime() >= _settings.TimeLimitSeconds) {
            _endTime = _game.Clock().Time();
            _record.Result = PlaythroughRecord::Outcome::Undecided;
            break;
        }
        // The order matters: Act queues the gesture, Feed passes it to the input, and Step lets
        // the game see it in the same frame.
        Act();
        _finger.Feed();
        _game.Step();
        ++_frame;
    }
    if (_started) {
        const double end = _endTime > 0.0 ? _endTime : _game.Clock().Time();
        _record.BattleSeconds = end - _startTime;
        // The stretch after the last capture has no event to close it, so it is measured here.
        // With a start at 10 s, the last capture at 40 s and the end at 70 s, the battle took 60 s
        // and this stretch is 10 + 60 - 40 = 30 s.
        _record.LongestQuietSeconds =
            std::max(_record.LongestQuietSeconds, _startTime + _record.BattleSeconds - _lastCaptureTime);
    }
    return _record;
}

void CampaignPlaythrough::Act() {
    if (_finger.IsBusy() || _frame < _nextActFrame) {
        return;
    }
    // Windows come first in every phase, since one may lie over the menu, the battle or the
    // result.
    if (TapOfferedButton()) {
        return;
    }
    if (_stopped) {
        // The battle is over and its screens are gone once the menu offers PLAY again.
        _record.BackInMenu = IsReady(PlayButton);
        Pause();
        return;
    }
    // Tried only before the battle; the bonus screen goes before PLAY, and if neither is there the
    // checks below just wait.
    if (!_started && (TrySkipBonuses() || TryTap(PlayButton))) {
        return;
    }
    platform::di::Container& container = _game.Container();
    if (!container.Resolve<GameplayStateController>().IsGameStarted()) {
        Pause();
        return;
    }
    brevok::Gameplays::LevelInfo* level =
        container.Resolve<brevok::Gameplays::LevelController>().CurrentLevel();
    if (level == nullptr) {
        Pause();
        return;
    }
    const BattleBoard board =
        BattleBoard::Read(*level, container.Resolve<brevok::Gameplays::LevelTutorialSystem>(),
                          container.Resolve<brevok::Gameplays::PartialMoveController>(),
                          [this](glm::vec2 world) { return IsCovered(world); });
    // The board is read afresh for each decision. Decide and Pause draw from the same generator,
    // so an added or dropped draw shifts all later choices of a seed.
    const std::optional<Move> move = _player->Decide(board, BattleTime(), _random);
    if (move) {
        Drag(*move, board);
    }
    Pause();
}

bool CampaignPlaythrough::TapOfferedButton() {
    for (const char* path : OfferedButtons) {
        if (TryTap(path)) {
            return true;
        }
    }
    return false;
}

// Does nothing and sets no pause when the target is not ready, which lets the caller try the next
// path in the same frame.
bool CampaignPlaythrough::TryTap(const char* path) {
    const platform::InputTargetLookup found = _game.Finder().Find(path);
    if (found.status != platform::InputTargetLookup::Status::Ready) {
        return false;
    }
    _finger.Tap(found.screenPosition);
    Pause();
    return true;
}

bool CampaignPlaythrough::TrySkipBonuses() {
    platform::GameObject* screen = _game.Finder().FindObject(BonusesScreen);
    platform::View* view = screen != nullptr ? screen->GetComponent<platform::View>() : nullptr;
    if (view == nullptr || !view->IsVisible()) {
        return false;
    }
    // Above the screen's title only its dimming is drawn.
    const glm::vec2 size = _game.Input().ScreenSize();
    _finger.Tap({size.x * 0.5f, size.y * 0.97f});
    Pause();
    return true;
}

bool CampaignPlaythrough::IsCovered(glm::vec2 world) {
    const glm::vec2 pixels = _game.MainCamera().WorldToScreen(world);
    const glm::vec2 screen = _game.Input().ScreenSize();
    // Points exactly on the screen's edge still count as on it. The interface is asked only about
    // points on the screen.
    return pixels.x < 0.0f || pixels.y < 0.0f || pixels.x > screen.x || pixels.y > screen.y ||
           _game.Ui().Events().IsPointerOverUi(pixels);
}

bool CampaignPlaythrough::IsReady(const char* path) const {
    return _game.Finder().Find(path).status == platform::InputTargetLookup::Status::Ready;
}

// Sources {0, 2} with target 5 become three stops: 0 for PressFrames, 2 for the longer rest that
// adds it to the drag, and 5 for AimFrames. The indices must belong to the given board; they are
// not checked here.
void CampaignPlaythrough::Drag(const Move& move, const BattleBoard& board) {
    std::vector<HumanFinger::Stop> stops;
    for (std::size_t i = 0; i < move.Sources.size(); ++i) {
        const glm::vec2 at = board.Buildings[static_cast<std::size_t>(move.Sources[i])].TouchPoint;
        stops.push_back({at, i == 0 ? PressFrames : Frames(RestSeconds)});
    }
    stops.push_back({board.Buildings[static_cast<std::size_t>(move.Target)].TouchPoint, AimFrames});
    _finger.Drag(stops);
    ++_record.Drags;
    // Replaces a drag that the game never sent: such a drag stays counted in Drags, but MoveMade
    // is not called for it.
    _dragged = move;
    _draggedBoard = board;
}

// Call it after Tap or Drag, because the gesture's remaining frames are added in. At frame 100
// with 6 frames left and a pause of 30 frames, the next action comes at frame 136 at the earliest.
void CampaignPlaythrough::Pause() {
    const double seconds = _random.Range(static_cast<float>(ShortestPause), static_cast<float>(LongestPause));
    _nextActFrame = _frame + _finger.FramesLeft() + Frames(seconds);
}

void CampaignPlaythrough::OnCapture(int side) {
    const double now = _game.Clock().Time();
    ++_record.Captures[static_cast<std::size_t>(side)];
    _record.LongestQuietSeconds = std::max(_record.LongestQuietSeconds, now - _lastCaptureTime);
    _lastCaptureTime = now;
}

double CampaignPlaythrough::BattleTime() const {
    return _started ? _game.Clock().Time() - _startTime : 0.0;
}

// Rounds up, so a wait is not cut short, and gives at least one frame: 1 s at 0.03 s a frame is
// 33.3, hence 34.
int CampaignPlaythrough::Frames(double seconds) const {
    return std::max(1, static_cast<int>(std::ceil(seconds / _game.FrameSeconds())));
}

}  // namespace project::harness
