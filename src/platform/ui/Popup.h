// Popup: a view spawned from a template by name (PopupService) under the
// popup root. It begins hidden, so its first Show raises the show events;
// after it hides it destroys itself unless its registry entry keeps it.
// Unless its template gives it a category, it is registered as
// "Popup"/its name. Main thread only.
#pragma once

#include <string>

#include "platform/ui/View.h"

namespace platform {

class Popup final : public View {
public:
    Popup() : View(true) {}

    [[nodiscard]] const std::string& PopupName() const { return _popupName; }
    [[nodiscard]] bool DestroysAfterHide() const { return _destroyAfterHide; }
    void SetDestroyAfterHide(bool destroy) { _destroyAfterHide = destroy; }

protected:
    void OnHidden() override;

private:
    friend class PopupService;
    friend struct detail::UiFields;

    std::string _popupName;
    bool _destroyAfterHide = true;
};

}  // namespace platform
