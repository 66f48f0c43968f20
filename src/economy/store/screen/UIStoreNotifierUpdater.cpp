/*
 * Keeps the notifier objects in step with the badges service. Construct and OnEnable each set a
 * flag and call TryStart, which subscribes and refreshes only when both have happened; OnDisable
 * and OnDestroy go through Stop. The subscription id doubles as the running state, with 0 meaning
 * not subscribed.
 */
#include "economy/store/screen/UIStoreNotifierUpdater.h"

#include <string>

#include "economy/store/screen/StoreBadgesService.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UIStoreNotifierUpdater::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStoreNotifierUpdater>(registry, "UIStoreNotifierUpdater")
        .Field("newNotifiers", &UIStoreNotifierUpdater::_newNotifiers)
        .Field("countContainer", &UIStoreNotifierUpdater::_countContainer)
        .Field("countText", &UIStoreNotifierUpdater::_countText);
}

void UIStoreNotifierUpdater::Construct(StoreBadgesService& badges) {
    _badges = &badges;
    _isInjected = true;
    TryStart();
}

void UIStoreNotifierUpdater::OnEnable() {
    _isEnabled = true;
    TryStart();
}

void UIStoreNotifierUpdater::OnDisable() {
    _isEnabled = false;
    Stop();
}

void UIStoreNotifierUpdater::OnDestroy() {
    Stop();
}

void UIStoreNotifierUpdater::TryStart() {
    // A nonzero id means a subscription exists, so a repeated call cannot add a second one.
    if (!_isInjected || !_isEnabled || _changed != 0) {
        return;
    }
    _changed = _badges->Changed.Subscribe([this] { Refresh(); });
    // Changed reports only later changes, so the state built up while disabled has to be read
    // here.
    Refresh();
}

void UIStoreNotifierUpdater::Stop() {
    if (_isInjected) {
        _badges->Changed.Unsubscribe(_changed);
    }
    // Back to 0 so that the next OnEnable can subscribe again; a second Stop, as when OnDestroy
    // follows OnDisable, finds 0 here.
    _changed = 0;
}

void UIStoreNotifierUpdater::Refresh() {
    if (_badges == nullptr) {
        return;
    }
    const int count = _badges->GetCount();
    const bool hasBadge = _badges->HasAnyBadge();
    for (const platform::Ref<platform::GameObject>& ref : _newNotifiers) {
        if (platform::GameObject* notifier = ref.Get()) {
            notifier->SetActive(hasBadge);
        }
    }
    if (platform::GameObject* container = _countContainer.Get()) {
        container->SetActive(count > 1);
    }
    // With a count of 1 the container is hidden and the text keeps its old value; with 3 it is
    // shown and reads "3".
    if (platform::Text* text = _countText.Get(); text != nullptr && count > 1) {
        text->SetText(std::to_string(count));
    }
}

}  // namespace brevok::Store
