/*
 * Holds what store groups share: matching a group id, choosing the scroll target, and passing
 * show, hide and badge requests on to the extra item views. Unset view references are skipped
 * throughout.
 */
#include "economy/store/screen/BaseUIStoreGroupView.h"

#include <cctype>

#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/ui/UIExtraItemView.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Store {

platform::RectTransform& BaseUIStoreGroupView::Container() const {
    if (platform::RectTransform* container = _container.Get()) {
        return *container;
    }
    return platform::RectTransform::Of(GetGameObject());
}

bool BaseUIStoreGroupView::HasGroupId(std::string_view groupId) const {
    // Equal lengths keep the index below in range for both strings. An empty id therefore matches
    // only a group whose own id is empty.
    if (groupId.size() != _groupId.size()) {
        return false;
    }
    for (std::size_t i = 0; i < groupId.size(); ++i) {
        // The cast is needed because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(groupId[i])) !=
            std::tolower(static_cast<unsigned char>(_groupId[i]))) {
            return false;
        }
    }
    return true;
}

void BaseUIStoreGroupView::SetupBeforeShow(const std::string& placement, bool isMiniStore) {
    // Stored before the activity check, so an inactive group also reports the current placement
    // and store kind.
    _placement = placement;
    _isMinistore = isMiniStore;
    if (!IsActive()) {
        return;
    }
    for (const platform::Ref<UIExtraItemView>& ref : _extraItemViews) {
        if (UIExtraItemView* view = ref.Get()) {
            view->SetupBeforeShow(placement);
        }
    }
}

void BaseUIStoreGroupView::SetupBeforeHide() {
    // IsActive is not consulted, since its answer may have changed after the views were set up.
    for (const platform::Ref<UIExtraItemView>& ref : _extraItemViews) {
        if (UIExtraItemView* view = ref.Get()) {
            view->SetupBeforeHide();
        }
    }
}

bool BaseUIStoreGroupView::HasBadge(const StoreBadgesService& badges) const {
    for (const platform::Ref<UIExtraItemView>& ref : _extraItemViews) {
        const UIExtraItemView* view = ref.Get();
        if (view != nullptr && badges.IsExtraItemBadgeVisible(view->GroupId())) {
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Store
