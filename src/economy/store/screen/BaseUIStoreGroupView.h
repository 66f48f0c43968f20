// The base of every store group view: the id by which navigation finds the group (compared
// ignoring case), the rectangle a scroll brings into view, and the extra item views placed inside
// the group. The store screen (and the mini store) calls SetupBeforeShow with its placement before
// it shows and SetupBeforeHide as it starts hiding; a derived view calls the base first, then
// switches its object by IsActive and fills its items only when active. Derived views register
// the base's fields through RegisterFields: "groupId", "container" (a RectTransform; the view's
// own by default), "extraItemViews" (UIExtraItemView nodes, may be empty). Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/ui/UIExtraItemView.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Store {

class BaseUIStoreGroupView : public platform::Component {
public:
    [[nodiscard]] const std::string& GroupId() const { return _groupId; }
    // The rectangle to bring into view: the "container" field, else the view's own.
    [[nodiscard]] platform::RectTransform& Container() const;
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] bool IsMinistore() const { return _isMinistore; }
    [[nodiscard]] const std::vector<platform::Ref<UIExtraItemView>>& ExtraItemViews() const {
        return _extraItemViews;
    }
    // Ordinal, case-insensitive comparison with the group id.
    [[nodiscard]] bool HasGroupId(std::string_view groupId) const;

    // Whether the group is shown; the base always is.
    [[nodiscard]] virtual bool IsActive() const { return true; }
    // Stores both values; when active, sets up each extra item view with the placement, in order.
    virtual void SetupBeforeShow(const std::string& placement, bool isMiniStore);
    // Lets go of each extra item view, in order, whether or not the group was active.
    virtual void SetupBeforeHide();
    // True when any of the group's extra item views has a visible badge.
    [[nodiscard]] virtual bool HasBadge(const StoreBadgesService& badges) const;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("groupId", &BaseUIStoreGroupView::_groupId)
            .Field("container", &BaseUIStoreGroupView::_container)
            .Field("extraItemViews", &BaseUIStoreGroupView::_extraItemViews);
    }

private:
    std::string _placement;
    bool _isMinistore = false;
    std::string _groupId;
    platform::Ref<platform::RectTransform> _container;
    std::vector<platform::Ref<UIExtraItemView>> _extraItemViews;
};

}  // namespace brevok::Store
