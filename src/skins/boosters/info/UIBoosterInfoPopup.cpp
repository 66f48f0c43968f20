/*
 * Fills and opens the info popup for one booster. Show asks the data provider for that booster's
 * data, hands the rewards to the chances table and the guaranteed part to the other table, and
 * only then opens the popup, so it does not open on the previous booster's rows.
 */
#include "skins/boosters/info/UIBoosterInfoPopup.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/info/UIChancesTableWidget.h"
#include "skins/boosters/info/UIGuaranteedTableWidget.h"

namespace brevok::Boosters {

void UIBoosterInfoPopup::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterInfoPopup>(registry, "UIBoosterInfoPopup")
        .Field("popup", &UIBoosterInfoPopup::_popup)
        .Field("chancesTableWidget", &UIBoosterInfoPopup::_chancesTableWidget)
        .Field("guaranteedTableWidget", &UIBoosterInfoPopup::_guaranteedTableWidget);
}

platform::Popup* UIBoosterInfoPopup::GetPopup() {
    // A popup set by the template wins; otherwise the one on this game object is looked up and
    // kept, so the search is repeated only while none is found.
    if (_popup.Get() == nullptr) {
        _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    return _popup.Get();
}

void UIBoosterInfoPopup::Show(std::string_view boosterId) {
    // Without the data provider the popup is not opened at all.
    if (_infoData == nullptr) {
        return;
    }
    const BoosterInfoData data = _infoData->Create(boosterId);
    if (UIChancesTableWidget* chances = _chancesTableWidget.Get()) {
        chances->SetData(data.Rewards);
    }
    if (UIGuaranteedTableWidget* guaranteed = _guaranteedTableWidget.Get()) {
        guaranteed->SetData(data.Guaranteed);
    }
    if (platform::Popup* popup = GetPopup()) {
        popup->Show();
    }
}

}  // namespace brevok::Boosters
