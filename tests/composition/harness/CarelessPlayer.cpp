/*
 * Decide gathers the buildings it may drag from, draws one, then draws a target from the other
 * touchable ones, own buildings included. It keeps no state, so its moves depend only on the board
 * and the generator.
 */
#include "composition/harness/CarelessPlayer.h"

#include "platform/core/Random.h"

namespace project::harness {

std::optional<Move> CarelessPlayer::Decide(const BattleBoard& board, double, platform::Random& random) {
    std::vector<int> own;
    for (int index = 0; index < board.Size(); ++index) {
        if (board.IsOwn(index) && board.Buildings[static_cast<std::size_t>(index)].IsTouchable) {
            own.push_back(index);
        }
    }
    if (own.empty()) {
        return std::nullopt;
    }
    // Range leaves out its upper bound, so the size itself is never drawn as an index.
    const int source = own[static_cast<std::size_t>(random.Range(0, static_cast<int>(own.size())))];
    std::vector<int> others;
    for (int index = 0; index < board.Size(); ++index) {
        if (index != source && board.Buildings[static_cast<std::size_t>(index)].IsTouchable) {
            others.push_back(index);
        }
    }
    if (others.empty()) {
        return std::nullopt;
    }
    return Move{{source}, others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))]};
}

}  // namespace project::harness
