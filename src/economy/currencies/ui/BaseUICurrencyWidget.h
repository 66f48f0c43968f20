// A part of the screen that shows or hides with a currency's availability: while available the
// "show" objects are active and the "show" canvas groups at alpha 1 and the "hide" ones inactive
// and at alpha 0, and the other way round while not. Kinds say what available means.
// Template fields (node paths below the widget; "" is the widget's own node): objectsToShow,
// groupsToShow, objectsToHide, groupsToHide.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Currencies {

class BaseUICurrencyWidget : public platform::Component {
public:
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    void UpdateActiveState();

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>&& registration) {
        registration.Field("objectsToShow", &BaseUICurrencyWidget::_objectsToShow)
            .Field("groupsToShow", &BaseUICurrencyWidget::_groupsToShow)
            .Field("objectsToHide", &BaseUICurrencyWidget::_objectsToHide)
            .Field("groupsToHide", &BaseUICurrencyWidget::_groupsToHide);
    }

private:
    void SetObjectsActive(const std::vector<std::string>& paths, bool isActive);
    void SetGroupsVisible(const std::vector<std::string>& paths, bool isVisible);

    std::vector<std::string> _objectsToShow;
    std::vector<std::string> _groupsToShow;
    std::vector<std::string> _objectsToHide;
    std::vector<std::string> _groupsToHide;
};

}  // namespace Quenby::Currencies
