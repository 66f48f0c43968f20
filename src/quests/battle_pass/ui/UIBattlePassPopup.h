// The battle-pass popup ("UIBattlePassPopup"): the level list, the progress rail with its markers and
// the screen's widgets, all drawn from the controller's snapshot. When its show starts it listens to
// the snapshots, starts the season-change watcher, tells the controller the screen opened (the first
// snapshot reaches the views then) and puts the reached level in the middle of the list. When it has
// hidden, or is destroyed, it stops both and raises Closed once. Template fields: closeButton,
// scrollView, globalProgressbar, widgets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"
#include "quests/battle_pass/season/IBattlePassPopup.h"

namespace platform {
class Button;
class ComponentRegistry;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::BattlePass {

class BaseUIBattlePassWidget;
class BattlePassPopupSeasonChangeWatcher;
class BattlePassScreenController;
class UIBattlePassGlobalProgressbar;
class UIBattlePassScrollView;

class UIBattlePassPopup final : public platform::Component, public IBattlePassPopup {
public:
    static constexpr std::string_view PopupName = "UIBattlePassPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassScreenController& screen, BattlePassPopupSeasonChangeWatcher& watcher);

    // Stores the placement and shows the popup.
    void Show(std::string_view placement) override;
    // Hides the popup.
    void Close() override;
    [[nodiscard]] const std::string& Placement() const { return _placement; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnSnapshot(const BattlePassScreenSnapshotPtr& snapshot);
    void Finish();

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<UIBattlePassScrollView> _scrollView;
    platform::Ref<UIBattlePassGlobalProgressbar> _globalProgressbar;
    std::vector<platform::Ref<BaseUIBattlePassWidget>> _widgets;
    platform::Ref<platform::Popup> _uiPopup;
    BattlePassScreenController* _screenController = nullptr;
    BattlePassPopupSeasonChangeWatcher* _seasonChangeWatcher = nullptr;
    std::string _placement;
    bool _listening = false;
    bool _finished = false;
    platform::SubscriptionId _snapshotChanged = 0;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _closeClicked = 0;
};

}  // namespace brevok::BattlePass
