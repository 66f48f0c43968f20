/*
 * Picks a drag by trying rules in a fixed order: the tutorial's step, a neutral building, an enemy
 * building, then a full building's surplus. Needed prices a target, and the taking rules set
 * against that price what the sources can send plus what is still walking there. That last part
 * comes from _sent, which MoveMade fills and Decide prunes. The caller must therefore report each
 * move the game sent, on the same clock as Decide, or the player sends to the same target again.
 */
#include "composition/harness/SensiblePlayer.h"

#include <algorithm>
#include <cmath>

namespace project::harness {
namespace {

using app::PlayerType;

// A building this empty has nothing worth a drag.
constexpr int MinimumToSend = 2;
// Seconds past its arrival a send is still counted, for the fighters that leave last.
constexpr double ArrivalSlack = 1.0;

// Covers every bot side, not just the second one.
bool IsEnemy(const BoardBuilding& building) {
    return building.Owner != PlayerType::Neutral && building.Owner != PlayerType::Player;
}

}  // namespace

// With 10 defenders growing 1 a second and a walk of 6 seconds, this gives 10 + 6 + 1 + 1 = 18.
int SensiblePlayer::Needed(const BattleBoard& board, int target, float travel) {
    const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(target)];
    float grown = 0.0f;
    // A building at or over its limit counts as not growing, which also keeps the growth from
    // going negative. An endless travel time adds no growth either.
    if (building.Population < building.Limit && std::isfinite(travel)) {
        grown = std::min(building.Growth * travel, static_cast<float>(building.Limit - building.Population));
    }
    // One more than the defenders must arrive; a tenth more covers fighters lost on the way.
    return building.Population + static_cast<int>(std::ceil(grown)) + 1 + building.Population / 10;
}

std::optional<Move> SensiblePlayer::Decide(const BattleBoard& board, double now, platform::Random&) {
    // A send arriving at 4.0 still counts at 5.0 and is dropped after that.
    std::erase_if(_sent, [now](const Sent& sent) { return sent.Arrival + ArrivalSlack < now; });
    if (board.Tutorial.IsWaiting) {
        return std::nullopt;
    }
    std::optional<Move> move;
    if (board.Tutorial.IsStepRunning) {
        move = FollowTutorial(board, now);
        // A step that requires its sources blocks every other rule, so no move here means waiting.
        // A step with free sources falls through to the general rules.
        if (!move && board.Tutorial.SourcesRequired) {
            return std::nullopt;
        }
    }
    if (!move) {
        move = TakeCheapest(board, true, now);
    }
    if (!move) {
        move = TakeCheapest(board, false, now);
    }
    if (!move) {
        move = SendFromFull(board);
    }
    return move;
}

std::optional<Move> SensiblePlayer::FollowTutorial(const BattleBoard& board, double now) const {
    const BoardTutorial& step = board.Tutorial;
    if (step.Target < 0 || board.IsOwn(step.Target)) {
        return std::nullopt;
    }
    if (!step.SourcesRequired) {
        return TryTake(board, step.Target, now);
    }
    // Units sent earlier count towards the step as well, so the sources need to bring only the
    // rest.
    int force = WalkingTo(step.Target, now);
    float travel = 0.0f;
    bool full = false;
    for (const int source : step.Sources) {
        // One source that is not the player's own holds up the whole step, because the drag must
        // contain them all.
        if (source < 0 || !board.IsOwn(source)) {
            return std::nullopt;
        }
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(source)];
        force += board.Sendable(source);
        // The slowest source sets the walk, as the target keeps growing until the last fighters
        // arrive.
        travel = std::max(travel, board.TravelSeconds(source, step.Target));
        full = full || building.Population >= building.Limit - NearLimit;
    }
    // The step allows no other move, so a full source goes even when it may fall short.
    if (force < Needed(board, step.Target, travel) && !full) {
        return std::nullopt;
    }
    return Move{step.Sources, step.Target};
}

std::optional<Move> SensiblePlayer::TryTake(const BattleBoard& board, int target, double now) const {
    const BoardBuilding& aimed = board.Buildings[static_cast<std::size_t>(target)];
    if (!aimed.IsTouchable || board.IsOwn(target)) {
        return std::nullopt;
    }
    const int walking = WalkingTo(target, now);
    // Units on their way are compared with the defenders of this moment, with no growth added.
    if (walking >= Needed(board, target, 0.0f)) {
        // Enough is on its way already.
        return std::nullopt;
    }
    std::vector<int> candidates;
    for (int source = 0; source < board.Size(); ++source) {
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(source)];
        // A source with no finite travel time is left out: it would make the walk endless, and
        // Needed would then ignore growth.
        if (board.IsOwn(source) && building.IsTouchable && building.Population >= MinimumToSend &&
            std::isfinite(board.TravelSeconds(source, target))) {
            candidates.push_back(source);
        }
    }
    std::sort(candidates.begin(), candidates.end(), [&board, target](int a, int b) {
        return board.TravelSeconds(a, target) < board.TravelSeconds(b, target);
    });
    Move move;
    move.Target = target;
    int force = walking;
    float travel = 0.0f;
    for (const int source : candidates) {
        // Four sources that still fall short mean no move at all, not a partial attack.
        if (static_cast<int>(move.Sources.size()) == MaxSources) {
            break;
        }
        move.Sources.push_back(source);
        force += board.Sendable(source);
        travel = std::max(travel, board.TravelSeconds(source, target));
        // The price is worked out anew after each source, since a farther one lengthens the walk
        // and gives the target more time to grow.
        if (force >= Needed(board, target, travel)) {
            // The finger starts at the farthest source and ends nearest the target.
            std::reverse(move.Sources.begin(), move.Sources.end());
            return move;
        }
    }
    return std::nullopt;
}

std::optional<Move> SensiblePlayer::TakeCheapest(const BattleBoard& board, bool neutral, double now) const {
    std::optional<Move> best;
    int bestNeed = 0;
    for (int target = 0; target < board.Size(); ++target) {
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(target)];
        const bool wanted = neutral ? building.Owner == PlayerType::Neutral : IsEnemy(building);
        if (!wanted) {
            continue;
        }
        std::optional<Move> move = TryTake(board, target, now);
        if (!move) {
            continue;
        }
        // TryTake puts the nearest source last, so targets are compared by their shortest walk.
        const int need = Needed(board, target, board.TravelSeconds(move->Sources.back(), target));
        // On equal need the building with the lower index stays.
        if (!best || need < bestNeed) {
            best = std::move(move);
            bestNeed = need;
        }
    }
    return best;
}

int SensiblePlayer::Front(const BattleBoard& board) const {
    int front = -1;
    int frontNeed = 0;
    bool frontIsEnemy = false;
    for (int target = 0; target < board.Size(); ++target) {
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(target)];
        if (!building.IsTouchable || board.IsOwn(target)) {
            continue;
        }
        const bool enemy = IsEnemy(building);
        const int need = Needed(board, target, 0.0f);
        // An enemy replaces a neutral building whatever it needs. Within the same kind the smaller
        // need wins, and a tie keeps the earlier building.
        if (front < 0 || (enemy && !frontIsEnemy) || (enemy == frontIsEnemy && need < frontNeed)) {
            front = target;
            frontNeed = need;
            frontIsEnemy = enemy;
        }
    }
    return front;
}

std::optional<Move> SensiblePlayer::SendFromFull(const BattleBoard& board) const {
    int fullest = -1;
    for (int source = 0; source < board.Size(); ++source) {
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(source)];
        // A limit of 30 makes a building full from 29 units. For a limit of 2 the floor of
        // MinimumToSend applies, so it must hold 2, not 1.
        if (!board.IsOwn(source) || !building.IsTouchable || building.Limit <= 0 ||
            building.Population < std::max(MinimumToSend, building.Limit - NearLimit)) {
            continue;
        }
        // Compares unit counts, not shares of the limit: 49 of 50 goes before 30 of 30.
        if (fullest < 0 ||
            building.Population > board.Buildings[static_cast<std::size_t>(fullest)].Population) {
            fullest = source;
        }
    }
    const int front = Front(board);
    if (fullest < 0 || front < 0) {
        return std::nullopt;
    }
    // The own building nearest the front, if it is nearer than the full one and has room.
    int relay = -1;
    for (int own = 0; own < board.Size(); ++own) {
        const BoardBuilding& building = board.Buildings[static_cast<std::size_t>(own)];
        if (own == fullest || !board.IsOwn(own) || !building.IsTouchable ||
            building.Population >= building.Limit - NearLimit ||
            !std::isfinite(board.TravelSeconds(fullest, own))) {
            continue;
        }
        // The relay must be strictly nearer the front than the sender, so while the front stays
        // the same, units passed on this way cannot be sent back and forth.
        if (board.TravelSeconds(own, front) < board.TravelSeconds(fullest, front) &&
            (relay < 0 || board.TravelSeconds(own, front) < board.TravelSeconds(relay, front))) {
            relay = own;
        }
    }
    const int target = relay >= 0 ? relay : front;
    // A relay has passed this check already, so it stops only a send to a front the full building
    // cannot reach.
    if (!std::isfinite(board.TravelSeconds(fullest, target))) {
        return std::nullopt;
    }
    return Move{{fullest}, target};
}

int SensiblePlayer::WalkingTo(int target, double now) const {
    int amount = 0;
    for (const Sent& sent : _sent) {
        if (sent.Target == target && sent.Arrival + ArrivalSlack >= now) {
            amount += sent.Amount;
        }
    }
    return amount;
}

void SensiblePlayer::MoveMade(const BattleBoard& board, const Move& move, double now) {
    // Units sent to an own building are reinforcements, and the taking rules never ask about
    // those.
    if (board.IsOwn(move.Target)) {
        return;
    }
    // Each source gets its own entry because its units arrive at their own time. The amounts are
    // read from the board, so it must be the one the move was decided on, before the units left.
    for (const int source : move.Sources) {
        _sent.push_back({move.Target, board.Sendable(source),
                         now + static_cast<double>(board.TravelSeconds(source, move.Target))});
    }
}

}  // namespace project::harness
