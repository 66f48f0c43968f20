// The base of the HUD's countdown rows: whether the row shows, told to the column through
// VisibilityChanged only when it changes, so the column's count of shown rows stays exact.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::App::DailyOperations::UI {

class UIBaseTimerDailyOperationWidget : public platform::Component {
public:
    // Marks the row shown; raises VisibilityChanged(true) when it was hidden.
    void Show() { SetVisible(true); }
    // Marks the row hidden; raises VisibilityChanged(false) when it was shown.
    void Hide() { SetVisible(false); }
    // Raises VisibilityChanged(visible) only when the value changes.
    void SetVisible(bool visible);

    [[nodiscard]] bool IsVisible() const { return _isVisible; }

    platform::Event<bool> VisibilityChanged;

private:
    bool _isVisible = false;
};

}  // namespace brevok::App::DailyOperations::UI
