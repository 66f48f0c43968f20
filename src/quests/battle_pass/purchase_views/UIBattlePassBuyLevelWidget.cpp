/*
 * Places the buy button under the reached level's row and stretches a shade from the button's line
 * down to the end of the track. Both widgets take the reached level and the offer flag from the
 * snapshot in OnContent, and RefreshLayout turns that level into world positions through the
 * scroll layout. The shade asks the button widget for the line's height at a level instead of
 * reading where the line is now, so the two can be laid out in either order.
 */
#include "quests/battle_pass/purchase_views/UIBattlePassBuyLevelWidget.h"

#include <algorithm>

#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/purchase_views/UIBattlePassLevelPurchasePopup.h"
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

namespace brevok::BattlePass {

void UIBattlePassBuyLevelWidget::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIBattlePassBuyLevelWidget>(registry, "UIBattlePassBuyLevelWidget");
    RegisterScrollFields(registration)
        .Field("button", &UIBattlePassBuyLevelWidget::_button)
        .Field("priceLabel", &UIBattlePassBuyLevelWidget::_priceLabel)
        .Field("canvasGroup", &UIBattlePassBuyLevelWidget::_canvasGroup)
        .Field("line", &UIBattlePassBuyLevelWidget::_lineRectTransform);
}

void UIBattlePassBuyLevelWidget::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // A tap does nothing while no level is on offer or before Construct has supplied the
            // spawn service.
            if (!_shown || _popupDiSpawnService == nullptr) {
                return;
            }
            if (auto* popup = _popupDiSpawnService->SpawnPopup<UIBattlePassLevelPurchasePopup>(
                    UIBattlePassLevelPurchasePopup::PopupName, true)) {
                // Show is what gives the popup its offer and price, so spawning it is not enough.
                popup->Show();
            }
        });
    }
}

void UIBattlePassBuyLevelWidget::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBattlePassBuyLevelWidget::OnContent(const BattlePassScreenSnapshot& snapshot) {
    _reachedLevel = snapshot.ReachedLevel;
    _shown = snapshot.ShouldShowBuyNextLevelButton;
    SetGroupShown(_canvasGroup.Get(), _shown);
    if (platform::Text* price = _priceLabel.Get()) {
        price->SetText(std::to_string(snapshot.BuyNextLevelHardCost));
    }
}

void UIBattlePassBuyLevelWidget::RefreshLayout() {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    // The level is 0 until the first content arrives, and then there is no row to stand under, so
    // the widget keeps its place.
    if (layout == nullptr || _reachedLevel < 1) {
        return;
    }
    const glm::vec2 bottom = layout->GetLevelBottomWorldPoint(_reachedLevel);
    SetWorldPosition({GetGameObject().GetTransform().Position().x, bottom.y});
}

// Works for a level the widget has not moved to yet. With the row's bottom at 400, the widget now
// at 1000 and the line's lower edge at 985, the offset is -15 and the answer 385. Without a line
// the row's bottom itself is returned, without a layout 0.
float UIBattlePassBuyLevelWidget::GetLineBottomWorldYPosition(int level) const {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    if (layout == nullptr) {
        return 0.0f;
    }
    const float standsAt = layout->GetLevelBottomWorldPosition(level);
    const platform::RectTransform* line = _lineRectTransform.Get();
    if (line == nullptr) {
        return standsAt;
    }
    // The line's lower edge keeps its distance to the widget's pivot wherever the widget stands.
    return standsAt + (line->WorldRect().min.y - GetGameObject().GetTransform().Position().y);
}

void UIBattlePassLockedContentFadeWidget::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIBattlePassLockedContentFadeWidget>(
        registry, "UIBattlePassLockedContentFadeWidget");
    RegisterScrollFields(registration)
        .Field("buyLevelWidget", &UIBattlePassLockedContentFadeWidget::_buyLevelWidget)
        .Field("canvasGroup", &UIBattlePassLockedContentFadeWidget::_canvasGroup);
}

void UIBattlePassLockedContentFadeWidget::OnContent(const BattlePassScreenSnapshot& snapshot) {
    _reachedLevel = snapshot.ReachedLevel;
    _shown = snapshot.ShouldShowBuyNextLevelButton;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(_shown ? 1.0f : 0.0f);
        // Set in both states, so the shade never takes the taps meant for what lies under it.
        group->SetBlocksRaycasts(false);
    }
}

void UIBattlePassLockedContentFadeWidget::RefreshLayout() {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    const UIBattlePassBuyLevelWidget* buyLevel = _buyLevelWidget.Get();
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    // A missing rect also leaves parent null, so the parent check below covers both.
    platform::RectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
    if (layout == nullptr || buyLevel == nullptr || parent == nullptr || _reachedLevel < 1) {
        return;
    }
    const float a = buyLevel->GetLineBottomWorldYPosition(_reachedLevel);
    const float b = layout->GetTrackEndWorldPosition();
    const platform::Rect world = parent->WorldRect();
    const float local = parent->GetRect().size.y;
    // World units per local unit of the parent: a world height of 540 over a local height of 1080
    // gives 0.5. A zero height on either side falls back to 1, which keeps the division below
    // valid.
    const float scale = local > 0.0f && world.size.y > 0.0f ? world.size.y / local : 1.0f;
    // The shade spans from the line (a) down to the track's end (b). With a at 300 and b at 100
    // the height is 200; a line already below the end gives 0 instead of a negative size.
    const float height = std::max(a - b, 0.0f);
    // This is the height of the pivot, which is the middle only for a pivot of 0.5: there 100 +
    // 200 * 0.5 = 200, while a pivot of 1 gives 300.
    const float centre = b + height * rect->Pivot().y;
    SetWorldPosition({GetGameObject().GetTransform().Position().x, centre});
    // The size is set in local units, so the world height is converted back: 200 / 0.5 = 400.
    rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, height / scale);
}

}  // namespace brevok::BattlePass
