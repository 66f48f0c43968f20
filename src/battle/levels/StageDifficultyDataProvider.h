// The difficulty of the stage the current absolute level number points to, announced at start and
// on every level-number change (also when it did not change). It follows the number, not the stage
// actually loaded, so a developer override or another mode's battle leaves it alone. Main thread.
#pragma once

#include "battle/levels/EStageDifficulty.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class ILevelProvider;
class LevelSystem;

class StageDifficultyDataProvider final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<ILevelProvider&, LevelSystem&>;
    StageDifficultyDataProvider(ILevelProvider& gameplayDataController, LevelSystem& levelSystem);
    StageDifficultyDataProvider(const StageDifficultyDataProvider&) = delete;
    StageDifficultyDataProvider& operator=(const StageDifficultyDataProvider&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] EStageDifficulty Difficulty() const { return _difficulty; }

    platform::Event<EStageDifficulty> DifficultyTypeChanged;

private:
    void UpdateDifficulty(int levelNumber);

    ILevelProvider& _gameplayDataController;
    LevelSystem& _levelSystem;
    EStageDifficulty _difficulty = EStageDifficulty::NONE;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::Gameplays
