/*
 * Reads the absolute level from the battle's provider on every call and passes that provider's
 * change event on, so no level is stored here.
 */
#include "quests/game/remote/GameplayLevelProvider.h"

#include "battle/progress/ILevelProvider.h"

namespace brevok::Quests::Remote {

GameplayLevelProvider::GameplayLevelProvider(Gameplays::ILevelProvider& gameplayData)
    : _gameplayData(gameplayData) {
    _subscriptions.Add(_gameplayData.LevelNumChanged, [this](int level) { LevelNumChanged.Invoke(level); });
}

int GameplayLevelProvider::AbsoluteLevelNum() const {
    return _gameplayData.AbsoluteLevelNum();
}

}  // namespace brevok::Quests::Remote
