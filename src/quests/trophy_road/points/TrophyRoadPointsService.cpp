/*
 * Maps each collection id to an entry holding its points handler and the id of this service's
 * subscription to that handler's PointsAdded. InitializeSystem fills an entry, the lookups hand
 * out the handler or one of its events, and both dispose paths take the entry apart through
 * DisposeHandler. What the lookups hand out lives inside the handler, so it must not be kept past
 * the entry's disposal.
 */
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

#include <stdexcept>

#include "platform/store/ISettingsStore.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadPointsService::TrophyRoadPointsService(Timer::QuestResetTimerService& questResetTimerService,
                                                 platform::ISettingsStore& store)
    : _questResetTimerService(questResetTimerService), _store(store) {}

TrophyRoadPointsService::~TrophyRoadPointsService() = default;

void TrophyRoadPointsService::InitializeSystem(const std::string& collectionId) {
    // A repeated call keeps the existing handler, so references from Get stay valid and its
    // displayed points are not set back to the saved total.
    if (_pointsContainers.count(collectionId) > 0) {
        return;
    }
    Entry entry;
    entry.handler = std::make_unique<TrophyRoadPointsHandler>(
        collectionId, _questResetTimerService.Get(collectionId), _store);
    entry.added = entry.handler->PointsAdded.Subscribe(
        [this](int points, const std::string& id) { PointsAdded.Invoke(points, id); });
    // Moving the entry moves just the unique_ptr; the handler stays at its address, which its
    // Reset callback has captured.
    _pointsContainers.emplace(collectionId, std::move(entry));
}

void TrophyRoadPointsService::DisposeSystem(const std::string& collectionId) {
    const auto found = _pointsContainers.find(collectionId);
    if (found == _pointsContainers.end()) {
        return;
    }
    // Must come before the erase, which destroys the handler that DisposeHandler works on.
    DisposeHandler(collectionId, found->second);
    _pointsContainers.erase(found);
}

void TrophyRoadPointsService::Dispose() {
    for (auto& [collectionId, entry] : _pointsContainers) {
        DisposeHandler(collectionId, entry);
    }
    _pointsContainers.clear();
}

TrophyRoadPointsHandler& TrophyRoadPointsService::Get(const std::string& collectionId) const {
    const auto found = _pointsContainers.find(collectionId);
    if (found == _pointsContainers.end()) {
        throw std::out_of_range("TrophyRoadPointsService->Get: the collection '" + collectionId +
                                "' is not active");
    }
    return *found->second.handler;
}

bool TrophyRoadPointsService::Has(const std::string& collectionId) const {
    return _pointsContainers.count(collectionId) > 0;
}

platform::Event<int, const std::string&>* TrophyRoadPointsService::PointsAmountChangedOf(
    const std::string& collectionId) {
    const auto found = _pointsContainers.find(collectionId);
    // The pointer leads into the handler, so the caller must drop it or unsubscribe before the
    // collection is disposed.
    return found == _pointsContainers.end() ? nullptr : &found->second.handler->PointsAmountChanged;
}

void TrophyRoadPointsService::DisposeHandler(const std::string& collectionId, Entry& entry) {
    entry.handler->PointsAdded.Unsubscribe(entry.added);
    // The timers are disposed first when a collection is deactivated; their events went with them.
    if (_questResetTimerService.Has(collectionId)) {
        // Reaches the timer through a raw pointer, hence the check. When the timer is gone, the
        // handler's pointer is left unused, as its destructor does not touch it.
        entry.handler->Dispose();
    }
}

void TrophyRoadPointsService::SaveData() {
    _store.Save();
}

}  // namespace Dravik::Quests::TrophyRoad
