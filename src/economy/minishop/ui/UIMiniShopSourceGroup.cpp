/*
 * Maps config entries onto views that already exist in the template; none are created here. Awake
 * forwards each view's navigation event to the group's own, and Setup can be called repeatedly, as
 * it rebuilds visibility and order from the list it is given.
 */
#include "economy/minishop/ui/UIMiniShopSourceGroup.h"

#include "economy/minishop/ui/UIBaseMiniShopSource.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace brevok::MiniShop {

void UIMiniShopSourceGroup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIMiniShopSourceGroup>("UIMiniShopSourceGroup")
        .Field("sources", &UIMiniShopSourceGroup::_sources);
}

void UIMiniShopSourceGroup::Awake() {
    for (auto& source : _sources) {
        UIBaseMiniShopSource* view = source.Get();
        // An empty slot stores 0, so ids and views share the same index; OnDestroy relies on that
        // pairing.
        _subscriptions.push_back(
            view != nullptr ? view->NavigationRequested.Subscribe([this](const MiniShopSourceData& data) {
                NavigationRequested.Invoke(data);
            })
                            : 0);
    }
}

void UIMiniShopSourceGroup::OnDestroy() {
    for (std::size_t i = 0; i < _subscriptions.size() && i < _sources.size(); ++i) {
        if (UIBaseMiniShopSource* view = _sources[i].Get()) {
            view->NavigationRequested.Unsubscribe(_subscriptions[i]);
        }
    }
    _subscriptions.clear();
}

UIBaseMiniShopSource* UIMiniShopSourceGroup::GetSource(const MiniShopSourceData& data) const {
    UIBaseMiniShopSource* found = nullptr;
    int matches = 0;
    // The search goes through all views instead of stopping at the first match, since a second
    // match has to be noticed too.
    for (const auto& source : _sources) {
        UIBaseMiniShopSource* view = source.Get();
        if (view != nullptr && view->Supports(data)) {
            found = view;
            ++matches;
        }
    }
    if (matches != 1) {
        platform::Log::Error("UIMiniShopSourceGroup", "GetSource",
                             GetGameObject().Path() + ": " + std::to_string(matches) +
                                 " source views support '" + data.SourceId + "' '" + data.Data +
                                 "'; the entry is left out");
        return nullptr;
    }
    return found;
}

void UIMiniShopSourceGroup::Setup(const std::vector<MiniShopSourceData>& sources) {
    // Hiding everything first removes views left over from an earlier list.
    for (auto& source : _sources) {
        if (UIBaseMiniShopSource* view = source.Get()) {
            view->GetGameObject().SetActive(false);
        }
    }
    int place = 0;
    for (const MiniShopSourceData& data : sources) {
        UIBaseMiniShopSource* view = GetSource(data);
        if (view == nullptr) {
            continue;
        }
        // The view is filled while still hidden, so it already holds its entry when it is
        // activated.
        view->Setup(data);
        view->GetGameObject().SetActive(true);
        // The place advances only for shown entries: if the second of three is left out, the first
        // and third get places 0 and 1, with no gap.
        view->GetGameObject().SetSiblingIndex(place++);
    }
    platform::LayoutElement::MarkLayoutDirty(GetGameObject());
}

}  // namespace brevok::MiniShop
