/*
 * Switches its own game object on or off by whether guaranteed data exists, and passes existing
 * data on to the counter.
 */
#include "skins/boosters/info/UIGuaranteedTableWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/info/UIGuaranteedCounterWidget.h"

namespace brevok::Boosters {

void UIGuaranteedTableWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIGuaranteedTableWidget>("UIGuaranteedTableWidget")
        .Field("counterWidget", &UIGuaranteedTableWidget::_counterWidget);
}

void UIGuaranteedTableWidget::SetData(const std::optional<BoosterInfoGuaranteedData>& data) {
    // Set on every call in both directions, so a block hidden for one booster comes back for the
    // next that has data. While hidden, the counter keeps its previous contents.
    GetGameObject().SetActive(data.has_value());
    if (!data.has_value()) {
        return;
    }
    if (UIGuaranteedCounterWidget* counter = _counterWidget.Get()) {
        counter->SetData(*data);
    }
}

}  // namespace brevok::Boosters
