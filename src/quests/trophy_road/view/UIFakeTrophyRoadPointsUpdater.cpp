/*
 * Mirrors a collection's fake points into a text field. Start finds the handler by the panel's
 * collection id, subscribes Show to its change event and writes the current value once; OnDestroy
 * ends the subscription. The id and the handler's address are kept together, so teardown can tell
 * whether the service still holds the same handler.
 */
#include "quests/trophy_road/view/UIFakeTrophyRoadPointsUpdater.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace Dravik::Quests::TrophyRoad {

void UIFakeTrophyRoadPointsUpdater::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIFakeTrophyRoadPointsUpdater>(registry, "UIFakeTrophyRoadPointsUpdater")
        .Field("pointsText", &UIFakeTrophyRoadPointsUpdater::_pointsText);
}

void UIFakeTrophyRoadPointsUpdater::Construct(TrophyRoadPointsService& trophyRoadPointsService,
                                              QuestPanelCollectionIdContainer& idContainer) {
    _trophyRoadPointsService = &trophyRoadPointsService;
    _idContainer = &idContainer;
}

void UIFakeTrophyRoadPointsUpdater::Start() {
    // A collection without points at this moment leaves the text as it is, since nothing here
    // subscribes later.
    if (_trophyRoadPointsService == nullptr || !_trophyRoadPointsService->Has(_idContainer->CollectionId())) {
        return;
    }
    // Kept as a copy so OnDestroy looks up the collection subscribed to here, whatever id the
    // container holds by then.
    _subscribedCollectionId = _idContainer->CollectionId();
    TrophyRoadPointsHandler& handler = _trophyRoadPointsService->Get(_subscribedCollectionId);
    _fakePointsSubscription =
        handler.FakePointsAmountChanged.Subscribe([this](int points, const std::string&) { Show(points); });
    _handler = &handler;
    Show(handler.FakePoints());
}

void UIFakeTrophyRoadPointsUpdater::OnDestroy() {
    // The holder goes when its collection is disposed; only the live one is unsubscribed.
    if (_handler != nullptr && _trophyRoadPointsService->Has(_subscribedCollectionId) &&
        &_trophyRoadPointsService->Get(_subscribedCollectionId) == _handler) {
        // A different handler under the same id fails the address comparison above, so it is not
        // asked to drop a subscription it never gave out.
        _handler->FakePointsAmountChanged.Unsubscribe(_fakePointsSubscription);
    }
    _handler = nullptr;
}

void UIFakeTrophyRoadPointsUpdater::Show(int points) {
    if (platform::Text* text = _pointsText.Get()) {
        text->SetText(std::to_string(points));
    }
}

}  // namespace Dravik::Quests::TrophyRoad
