/*
 * Shows one upgrade type's perk in a cell and passes on the taps of its status widgets. Awake
 * finds the widgets and subscribes to them; UpdateContent then looks up the perk for each row,
 * stores it and refreshes the texts, widgets and tutorial buttons from that stored copy. A tap
 * travels from a widget through OnWidgetClicked to the press animation and the click handler.
 */
#include "core_upgrades/perks/cells/UIPerksItemContent.h"

#include <cstdio>

#include "core_upgrades/perks/cells/BasePerkStatusWidget.h"
#include "core_upgrades/perks/cells/PerkNumberText.h"
#include "core_upgrades/perks/cells/UIPerkItemAnimationController.h"
#include "core_upgrades/perks/cells/UIPerkTutorialButton.h"
#include "core_upgrades/perks/model/PerksGroupData.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeButtonClickHandler.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksItemContent::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksItemContent>(registry, "UIPerksItemContent")
        .Field("upgradeType", &UIPerksItemContent::_upgradeType)
        .Field("canvasGroup", &UIPerksItemContent::_canvasGroup)
        .Field("animationController", &UIPerksItemContent::_animationController)
        .Field("useIntStatValue", &UIPerksItemContent::_useIntStatValue)
        .Field("useIntPrice", &UIPerksItemContent::_useIntPrice)
        .Field("statusWidgets", &UIPerksItemContent::_statusWidgets)
        .Field("levelTexts", &UIPerksItemContent::_levelTexts)
        .Field("priceTexts", &UIPerksItemContent::_priceTexts)
        .Field("statValueTexts", &UIPerksItemContent::_statValueTexts)
        .Field("tutorialButtons", &UIPerksItemContent::_tutorialButtons);
}

// Resolves the template's nodes once. An empty reference or a node without a status widget is
// logged and skipped, so one bad entry does not stop the others.
void UIPerksItemContent::Awake() {
    _widgets.clear();
    for (const platform::Ref<platform::GameObject>& node : _statusWidgets) {
        platform::GameObject* object = node.Get();
        BasePerkStatusWidget* widget =
            object != nullptr ? object->GetComponent<BasePerkStatusWidget>() : nullptr;
        if (widget == nullptr) {
            platform::Log::Warning(
                "UIPerksItemContent", "Awake",
                GetGameObject().Path() + ": a status widget node has no status widget; skipped");
            continue;
        }
        const platform::SubscriptionId id = widget->UpgradeButtonClicked.Subscribe(
            [this](app::ECostType costType) { OnWidgetClicked(costType); });
        // The id is kept beside its widget because OnDestroy needs both to unsubscribe.
        _widgets.push_back({widget, id});
    }
    // Refresh writes the level, price and value texts into this one string in turn, so its room is
    // reserved up front.
    _scratch.reserve(24);
}

void UIPerksItemContent::OnDestroy() {
    // The handlers capture this component, so they must be gone before it is; the plain widget
    // pointers have to stay valid until then.
    for (Widget& widget : _widgets) {
        widget.widget->UpgradeButtonClicked.Unsubscribe(widget.subscription);
    }
    _widgets.clear();
}

void UIPerksItemContent::UpdateContent(const PerksGroupData& row) {
    // The lookup fills a local, so a row without this type's perk leaves the last shown perk in
    // place for ItemData.
    PerkItemData data;
    if (!row.TryGetPerkItemData(_upgradeType, data)) {
        Show(false);
        return;
    }
    // Stored before Refresh, which reads the member and takes no argument.
    _perkItemData = data;
    Show(true);
    Refresh();
}

void UIPerksItemContent::Show(bool shown) {
    _isShown = shown;
    // The column is hidden through the group and its object stays active; without a group only the
    // flag changes.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
        group->SetInteractable(shown);
    }
}

void UIPerksItemContent::SetTexts(std::vector<platform::Ref<platform::Text>>& texts,
                                  const std::string& text) {
    for (const platform::Ref<platform::Text>& ref : texts) {
        // Number texts fit the string's own buffer, and an equal text is left alone, so a
        // refresh allocates nothing.
        if (platform::Text* shown = ref.Get()) {
            shown->SetText(text);
        }
    }
}

void UIPerksItemContent::Refresh() {
    // Sixteen characters hold any 32-bit level: the longest, -2147483648, takes 11 and the
    // terminator. Level 7 gives length 1, and a failed conversion gives an empty text.
    char level[16];
    const int length = std::snprintf(level, sizeof(level), "%d", _perkItemData.Level);
    _scratch.assign(level, length > 0 ? static_cast<std::size_t>(length) : 0);
    SetTexts(_levelTexts, _scratch);
    // Each text must be handed out before the next is formatted, as both use the same string.
    PerkNumberText::Format(_perkItemData.SoftPrice, _useIntPrice, _scratch);
    SetTexts(_priceTexts, _scratch);
    PerkNumberText::Format(_perkItemData.StatValue, _useIntStatValue, _scratch);
    SetTexts(_statValueTexts, _scratch);
    // The list is empty until Awake has run; a refresh before that still fills the texts and the
    // tutorial buttons.
    for (Widget& widget : _widgets) {
        widget.widget->UpdateContent(_perkItemData);
    }
    for (const platform::Ref<UIPerkTutorialButton>& button : _tutorialButtons) {
        if (UIPerkTutorialButton* shown = button.Get()) {
            shown->UpdateContent(_perkItemData);
        }
    }
}

// The upgrade type comes from this column's template and the cost type from the tapped widget. A
// missing animation does not hold back the click, and a click before injection is dropped.
void UIPerksItemContent::OnWidgetClicked(app::ECostType costType) {
    if (UIPerkItemAnimationController* animation = _animationController.Get()) {
        animation->PlayOnClickAnimation();
    }
    if (_clicks != nullptr) {
        _clicks->RaiseUpgradeButtonClickedEvent(_upgradeType, costType);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
