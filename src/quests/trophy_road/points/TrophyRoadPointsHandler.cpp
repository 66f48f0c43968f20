/*
 * Reads the saved total once, in the constructor, and from then on works from memory: a change
 * updates a member, raises an event carrying the collection id and, for the real points, writes
 * the total back under PrefsKey. The timer's Reset calls back into this object through a captured
 * pointer until Dispose.
 */
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"

#include "platform/store/ISettingsStore.h"
#include "quests/library/timer/IQuestTimerStrategy.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadPointsHandler::TrophyRoadPointsHandler(std::string questTypeId,
                                                 Timer::IQuestTimerStrategy& questTimerStrategy,
                                                 platform::ISettingsStore& store)
    : _questTimerStrategy(&questTimerStrategy), _questTypeId(std::move(questTypeId)), _store(store) {
    _resetSubscription = _questTimerStrategy->Reset.Subscribe(
        [this](const std::string& collectionId) { OnReset(collectionId); });
    _points = _store.GetInt(PrefsKey(), 0);
    _fakePoints = _points;
}

// Does not unsubscribe: while the timer lives, the owner must call Dispose first, or Reset would
// call into a destroyed handler.
TrophyRoadPointsHandler::~TrophyRoadPointsHandler() = default;

std::string TrophyRoadPointsHandler::PrefsKey() const {
    return _questTypeId + "_" + PrefsKeys::trophy_road_points;
}

void TrophyRoadPointsHandler::AddPoints(int points) {
    // From 40 points, AddPoints(-10) raises PointsAmountChanged with 30 and leaves PointsAdded
    // silent. The store is written after the events, so listeners should take the total from the
    // event or Points.
    _points += points;
    PointsAmountChanged.Invoke(_points, _questTypeId);
    if (points > 0) {
        PointsAdded.Invoke(points, _questTypeId);
    }
    _store.SetInt(PrefsKey(), _points);
}

void TrophyRoadPointsHandler::AddFakePoints(int amount) {
    _fakePoints += amount;
    FakePointsAmountChanged.Invoke(_fakePoints, _questTypeId);
}

// Ends the catching up: with real points at 50 and displayed at 44, the displayed points jump to
// 50.
void TrophyRoadPointsHandler::ResetFakePoints() {
    _fakePoints = _points;
    FakePointsAmountChanged.Invoke(_fakePoints, _questTypeId);
}

void TrophyRoadPointsHandler::Dispose() {
    if (_questTimerStrategy != nullptr) {
        _questTimerStrategy->Reset.Unsubscribe(_resetSubscription);
        // The null makes a second Dispose do nothing.
        _questTimerStrategy = nullptr;
    }
}

void TrophyRoadPointsHandler::OnReset(const std::string&) {
    _points = 0;
    _fakePoints = 0;
    FakePointsAmountChanged.Invoke(0, _questTypeId);
    _store.SetInt(PrefsKey(), 0);
    _store.Save();
}

}  // namespace Dravik::Quests::TrophyRoad
