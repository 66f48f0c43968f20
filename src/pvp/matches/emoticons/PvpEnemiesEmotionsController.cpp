/*
 * Turns battle reports into emoji rolls. A report leads into one or both of two checks, one for
 * the side that acted and one for the side that suffered, and isVictimAlive picks the config roll
 * in each. The config decides whether the roll passes and fills in the emoji, which then goes to
 * the emoticons controller. The handlers capture this, so Dispose has to run before the object
 * goes.
 */
#include "pvp/matches/emoticons/PvpEnemiesEmotionsController.h"

#include "pvp/matches/database/PvpActiveEnemiesStatesHandler.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp::Enemies {

using app::PlayerType;
using Emoticons::EPvpEmoji;

namespace {

// A range test: it relies on the values from Second to Eighth following one another, so a value
// put between them would count as a bot too.
bool IsBot(PlayerType owner) {
    return owner >= PlayerType::Second && owner <= PlayerType::Eighth;
}

}  // namespace

PvpEnemiesEmotionsController::PvpEnemiesEmotionsController(const PvpEnemiesEmotionsConfig& config,
                                                           PvpEmoticonsController& emoticons,
                                                           PvpActiveEnemiesStatesHandler& states, PvpRandom& random)
    : _config(config), _emoticons(emoticons), _states(states), _random(random) {}

void PvpEnemiesEmotionsController::Initialize() {
    _subscriptions.Add(_states.BuildingCaptured,
                       [this](PlayerType owner, PlayerType victim) { OnBuildingCaptured(owner, victim); });
    _subscriptions.Add(_states.Killed, [this](PlayerType owner, PlayerType victim) { OnPlayerKilled(owner, victim); });
    _subscriptions.Add(_states.Died, [this](PlayerType owner) { OnPlayerDied(owner); });
}

void PvpEnemiesEmotionsController::Dispose() {
    _subscriptions.Clear();
}

void PvpEnemiesEmotionsController::OnBuildingCaptured(PlayerType owner, PlayerType victim) {
    // The taker rolls first, and both rolls use _random. When Second takes a building from Third,
    // Second rolls for a gain and Third for a loss; when Player takes it, the first check returns
    // and Third alone rolls.
    CheckEmojiByOwner(owner, victim, true);
    CheckEmojiByVictim(victim, true);
}

void PvpEnemiesEmotionsController::OnPlayerKilled(PlayerType owner, PlayerType victim) {
    CheckEmojiByOwner(owner, victim, false);
}

// The owner of this event is the one who died, so it goes in as the victim.
void PvpEnemiesEmotionsController::OnPlayerDied(PlayerType owner) {
    CheckEmojiByVictim(owner, false);
}

void PvpEnemiesEmotionsController::CheckEmojiByOwner(PlayerType owner, PlayerType victim, bool isVictimAlive) {
    if (owner == PlayerType::Player || victim == PlayerType::Neutral) {
        return;
    }
    EPvpEmoji emoji = EPvpEmoji::NONE;
    const bool passed = isVictimAlive ? _config.TryGetGainBaseEmoji(_random, emoji)
                                      : _config.TryGetKillEnemyEmoji(_random, emoji);
    if (passed) {
        _emoticons.SendEmoji(owner, emoji);
    }
}

void PvpEnemiesEmotionsController::CheckEmojiByVictim(PlayerType victim, bool isVictimAlive) {
    if (!IsBot(victim)) {
        return;
    }
    EPvpEmoji emoji = EPvpEmoji::NONE;
    const bool passed =
        isVictimAlive ? _config.TryGetLoseBaseEmoji(_random, emoji) : _config.TryGeDieEmoji(_random, emoji);
    if (passed) {
        _emoticons.SendEmoji(victim, emoji);
    }
}

}  // namespace brevok::Pvp::Enemies
