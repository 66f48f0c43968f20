// The picture of one skin kind on a card or previewer. SetSkin draws the skin (each kind its own
// way) and shows the widget; Hide hides it. A kind's mask shapes are on exactly while it is both
// selected and showing, so hiding drops the highlight and showing again restores it.
// Fields of every kind: "container" (object), "canvasGroup".
#pragma once

#include "battle/stats/ColorPalette.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

namespace brevok::Skins {
class BrevokSkin;
}

namespace brevok::Inventory {

class UIBaseSkinPreviewWidget : public platform::Component {
public:
    // Draws the skin; locked tints it with lockedColor where the kind tints. The caller picks the
    // widget of the skin's kind.
    virtual void SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette, bool locked,
                         platform::Color lockedColor);
    void Hide();
    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void UpdateSelectedState(bool selected);

    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::CanvasGroup> _canvasGroup;

protected:
    virtual void VisibilityChanged(bool /*isShowing*/) { ApplySelectedState(); }
    // Turns the kind's mask shapes on exactly while selected and showing.
    virtual void ApplySelectedState() = 0;

    bool _isShowing = false;
    bool _isSelected = false;
};

}  // namespace brevok::Inventory
