// One tab of the bottom bar: its id (menuTab), its lock (unlocked, permanent, or until a level),
// whether it can be opened, and its two looks: "widget" while available, "locked" while not. The
// lock sets the tab's tooltip (UITooltipParams on the same object): the permanent or by-level term
// with {VALUE} = the unlock level. A tap raises Clicked. Template fields: menuTab (the enumeration's
// value), icon and title (put on both looks' "icon/glyph" and "title"), lockedByLevelTerm,
// permanentlyLockedTerm.
#pragma once

#include <string>

#include "menu/bottom_menu/ENavigationMenuTab.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class RectTransform;
class Sequence;
class TweenManager;
}  // namespace platform

namespace Dravik::Tooltips {
class UITooltipParams;
}

namespace brevok::BottomMenu {

class UIBaseBottomMenuTabWidget;

class UIBottomMenuTabView : public platform::Component {
public:
    enum class ELockMode { UNLOCKED = 0, LOCK_PERMANENT = 1, LOCK_BY_LEVEL = 2 };

    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] ENavigationMenuTab MenuTab() const { return _menuTab; }
    [[nodiscard]] ELockMode LockMode() const { return _lockMode; }
    [[nodiscard]] int UnlockLevel() const { return _unlockLevel; }
    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] platform::RectTransform& Rect() const;
    [[nodiscard]] Dravik::Tooltips::UITooltipParams* TabTooltipParams() const {
        return _tabTooltipParams.Get();
    }

    void SetLockedState(ELockMode lockMode, int unlockLevel);
    void SetAvailableState(bool isAvailable);
    void SetSelectedState(bool isSelected);
    void SetSelectedState(bool isSelected, platform::Sequence& sequence, platform::TweenManager& tweens);
    void PlayPunchAnimation(platform::TweenManager& tweens);
    // True while the tab's widget is playing its punch.
    [[nodiscard]] bool IsPunchPlaying() const;
    void RaiseClicked() { OnButtonClicked(); }

    platform::Event<UIBottomMenuTabView&> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnButtonClicked() { Clicked.Invoke(*this); }

private:
    ENavigationMenuTab _menuTab = ENavigationMenuTab::NONE;
    ELockMode _lockMode = ELockMode::UNLOCKED;
    int _unlockLevel = 0;
    bool _isAvailable = true;
    std::string _iconGlyph;
    std::string _titleTerm;
    std::string _lockedByLevelLocalizedString = "Menu/Tabs/LockedByLevel";
    std::string _permanentlyLockedLocalizedString = "Menu/Tabs/ComingSoon";
    platform::Ref<UIBaseBottomMenuTabWidget> _widget;
    platform::Ref<UIBaseBottomMenuTabWidget> _lockedWidget;
    platform::Ref<UIBaseBottomMenuTabWidget> _currentWidget;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _tabTooltipParams;
    platform::Ref<platform::Button> _uiButton;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::BottomMenu
