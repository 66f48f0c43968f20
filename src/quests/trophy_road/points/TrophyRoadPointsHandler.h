// The trophy points of one active collection: the real points, saved under collection id +
// "_trophy_road_points", and the displayed points the quest panel moves towards them (never saved;
// at start equal to the real points). At the collection's reset both go to 0 and the 0 is committed.
// AddPoints writes without committing: the operation that adds commits it with everything else it
// changed (a collected quest's flag, the rewards it makes available).
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests::Timer {
class IQuestTimerStrategy;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadPointsHandler {
public:
    struct PrefsKeys {
        static constexpr const char* trophy_road_points = "trophy_road_points";
    };
    // (points, collection id)
    using PointsAmountChangedDelegate = platform::Event<int, const std::string&>;
    // (added points, collection id)
    using PointsAddedDelegate = platform::Event<int, const std::string&>;

    // Listens to the timer's Reset until Dispose (called while the timer lives; a handler whose
    // timer went first is simply dropped); reads the saved points.
    TrophyRoadPointsHandler(std::string questTypeId, Timer::IQuestTimerStrategy& questTimerStrategy,
                            platform::ISettingsStore& store);
    ~TrophyRoadPointsHandler();
    TrophyRoadPointsHandler(const TrophyRoadPointsHandler&) = delete;
    TrophyRoadPointsHandler& operator=(const TrophyRoadPointsHandler&) = delete;

    [[nodiscard]] int Points() const { return _points; }
    [[nodiscard]] int FakePoints() const { return _fakePoints; }
    [[nodiscard]] std::string PrefsKey() const;

    // Real points += points (negative lowers them); PointsAmountChanged, then PointsAdded when
    // points > 0; written, not committed. The displayed points do not move.
    void AddPoints(int points);
    // Displayed points += amount; FakePointsAmountChanged.
    void AddFakePoints(int amount);
    // Displayed points = real points; FakePointsAmountChanged.
    void ResetFakePoints();
    // Stops listening to the timer.
    void Dispose();

    PointsAmountChangedDelegate FakePointsAmountChanged;
    PointsAmountChangedDelegate PointsAmountChanged;
    PointsAddedDelegate PointsAdded;

private:
    void OnReset(const std::string& collectionId);

    Timer::IQuestTimerStrategy* _questTimerStrategy = nullptr;
    std::string _questTypeId;
    platform::ISettingsStore& _store;
    int _points = 0;
    int _fakePoints = 0;
    platform::SubscriptionId _resetSubscription = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
