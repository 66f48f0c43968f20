/*
 * Drives the equip and upgrade sections of the skin popup from the skin data held by the base
 * widget. The upgrade section first condenses that data into a view state, then applies it either
 * directly in UpdateContent or, for an upgrade, as tweens inserted into the caller's sequence.
 * Both paths read the old fragment count back from the text on screen before it is overwritten,
 * because the counting animation starts from it. The icon's start position and the text colours
 * are captured once, before an animation can change them.
 */
#include "skins/inventory/info/UIInventoryItemInfoWidgets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"

namespace brevok::Inventory {
namespace {

constexpr int CARD_PASSES = 3;

void SetObjectActive(platform::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Gives the skin type's name in lower case, the form handed to the reward button as item type. The
// lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string ItemTypeOf(const Skins::BrevokSkin& skin) {
    std::string type(Quenby::SkinSystem::SkinTypeExtensions::MemberName(skin.GetSkinType()));
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return type;
}

}  // namespace

void UIEquipInventoryItemInfoWidget::UpdateContent() {
    SetObjectActive(_equipPanel.Get(), _skinData.IsUnlocked);
    // The two flags are opposites, so exactly one of the equip button and the equipped marker is
    // switched on.
    SetObjectActive(_equipButton.Get(), !_skinData.IsCurrent);
    SetObjectActive(_equippedButton.Get(), _skinData.IsCurrent);
}

// Price row and ad button exclude each other. With soft currency unavailable and ads available the
// ad button shows; with neither available the price row still shows, but IsEnoughCurrency is
// false. When CanShowPanel is false, both are off.
UIUpgradeInventoryItemInfoWidget::UpgradeViewState UIUpgradeInventoryItemInfoWidget::ViewStateOf(
    const Inventory::SkinData& data) {
    UpgradeViewState state;
    state.CanShowPanel = data.IsUpgradeByFragmentsAvailable && data.IsUnlocked && !data.IsMaxLevelReached;
    state.ShowCurrencyButton =
        state.CanShowPanel && (data.IsUpgradeBySoftAvailable || !data.IsUpgradeByAdsAvailable);
    state.ShowAdsButton = state.CanShowPanel && !state.ShowCurrencyButton;
    state.IsEnoughCurrency = data.IsUpgradeBySoftAvailable;
    state.PriceData = data.UpgradePriceData;
    return state;
}

void UIUpgradeInventoryItemInfoWidget::Awake() {
    RememberStart();
}

// Captures the resting look on the first call only. The update methods call it too, so it does not
// matter whether Awake or an update comes first. A second capture could pick up a moved icon or a
// half-blended colour as the new base.
void UIUpgradeInventoryItemInfoWidget::RememberStart() {
    if (_started) {
        return;
    }
    _started = true;
    if (platform::Image* icon = _cardIconImage.Get()) {
        if (auto* rect = icon->GetGameObject().GetComponent<platform::RectTransform>()) {
            _cardIconImageStartPosition = rect->AnchoredPosition();
        }
    }
    if (platform::Text* text = _progressCurrentText.Get()) {
        _progressTextBaseColor = text->GetColor();
    }
    if (platform::Text* text = _progressCommonText.Get()) {
        _progressCommonTextBaseColor = text->GetColor();
    }
}

// In this file the test operations tag their sequences with this widget, and those are what the
// tag finds. The sequence passed to UpdateSkinData gets no tag here.
void UIUpgradeInventoryItemInfoWidget::OnDestroy() {
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(this));
    }
}

// Sets alpha as well as the active flag, because a finished fade leaves alpha at 0 and a later
// show must bring it back to 1.
void UIUpgradeInventoryItemInfoWidget::SetPanelShown(bool shown) {
    if (platform::CanvasGroup* group = _panelCanvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
    SetObjectActive(_upgradePanel.Get(), shown);
}

void UIUpgradeInventoryItemInfoWidget::ApplyState(const UpgradeViewState& state) {
    if (IInventoryRewardButton* button = _getRewardByAdWithSkipitsButton.Get()) {
        button->GetGameObject().SetActive(state.ShowAdsButton);
    }
    if (UIUpgradePriceWidget* price = _priceWidget.Get()) {
        price->SetActive(state.ShowCurrencyButton);
        // The price is written only while its row shows; a hidden row keeps its last price.
        if (state.ShowCurrencyButton) {
            price->SetUpgradePriceData(state.PriceData.CurrencyId, state.PriceData.CurrencyPrice,
                                       state.IsEnoughCurrency);
        }
    }
    if (platform::Text* text = _progressCommonText.Get()) {
        text->SetText(std::to_string(state.PriceData.Fragments));
    }
}

// Must run before the text gets its new count. The whole text has to parse as a number: "12" gives
// 12, while an empty text or "12/20" leaves the remembered amount unchanged.
void UIUpgradeInventoryItemInfoWidget::RememberPreviousAmount() {
    platform::Text* text = _progressCurrentText.Get();
    if (text == nullptr) {
        return;
    }
    const std::string& shown = text->DisplayedText();
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
    if (error == std::errc() && end == shown.data() + shown.size()) {
        _previousFragmentsAmount = parsed;
    }
}

void UIUpgradeInventoryItemInfoWidget::WriteCurrentFragments() {
    if (platform::Text* text = _progressCurrentText.Get()) {
        text->SetText(std::to_string(_skinData.CurrentFragments));
    }
}

void UIUpgradeInventoryItemInfoWidget::UpdateContent() {
    RememberStart();
    const UpgradeViewState state = ViewStateOf(_skinData);
    SetPanelShown(state.CanShowPanel);
    ApplyState(state);
    RememberPreviousAmount();
    WriteCurrentFragments();
    // Only this path tells the ad button which skin it is for; the animated update does not set it
    // again.
    if (IInventoryRewardButton* button = _getRewardByAdWithSkipitsButton.Get();
        button != nullptr && _skinData.Skin) {
        button->SetItemData(ItemTypeOf(*_skinData.Skin), _skinData.Skin->Id());
    }
}

// Redraws after a change, using the given sequence only for an upgrade. Other animation types, or
// a missing tween manager, set the final state at once.
void UIUpgradeInventoryItemInfoWidget::UpdateSkinData(platform::Sequence& sequence, ItemAnimationType type) {
    RememberStart();
    const UpgradeViewState state = ViewStateOf(_skinData);
    platform::CanvasGroup* group = _panelCanvasGroup.Get();
    if (type == ItemAnimationType::Upgrade && !state.CanShowPanel && group != nullptr && _tweens != nullptr) {
        // The last level was reached: the panel fades out with the upgrade instead of vanishing.
        SetObjectActive(_upgradePanel.Get(), true);
        // Input is cut off at the start of the fade, so the panel cannot be clicked while it
        // disappears.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        group->SetAlpha(1.0f);
        // The completion callback runs later, so it holds a Ref and checks it instead of capturing
        // this.
        platform::Ref<UIUpgradeInventoryItemInfoWidget> self(*this);
        sequence.Insert(
            _togglePanelAnimationDelay,
            platform::UiTween::Fade(*_tweens, *group, 0.0f, _togglePanelAnimationDuration).OnComplete([self] {
                if (UIUpgradeInventoryItemInfoWidget* widget = self.Get()) {
                    widget->SetPanelShown(false);
                }
            }));
    } else {
        SetPanelShown(state.CanShowPanel);
    }
    // On the last level this already hides the price row and the ad button, while the rest of the
    // panel is still fading.
    ApplyState(state);
    RememberPreviousAmount();
    if (type == ItemAnimationType::Upgrade && _tweens != nullptr) {
        PlayCardsAnimation(sequence);
        PlayTextAnimation(sequence, _skinData.CurrentFragments);
    } else {
        WriteCurrentFragments();
    }
}

void UIUpgradeInventoryItemInfoWidget::PlayCardsAnimation(platform::Sequence& sequence) {
    platform::Image* icon = _cardIconImage.Get();
    auto* rect = icon != nullptr ? icon->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // The passes are chained in a sequence of their own, so one delay shifts them together. With
    // the default duration of 0.3, three passes take 0.9 after that delay.
    platform::Sequence cards = _tweens->NewSequence();
    platform::Ref<platform::Image> iconRef(*icon);
    const glm::vec2 start = _cardIconImageStartPosition;
    for (int pass = 0; pass < CARD_PASSES; ++pass) {
        // Each pass ends with the icon transparent at the target, so the next one first has to put
        // it back at the start with full alpha.
        cards.AppendCallback([iconRef, start] {
            if (platform::Image* image = iconRef.Get()) {
                if (auto* iconRect = image->GetGameObject().GetComponent<platform::RectTransform>()) {
                    iconRect->SetAnchoredPosition(start);
                }
                platform::Color color = image->GetColor();
                color.a = 255;
                image->SetColor(color);
            }
        });
        cards.Append(platform::UiTween::AnchorPos(*_tweens, *rect, _targetPosition, _duration));
        // Join runs the fade alongside the move; Append would start it after the move had ended.
        cards.Join(platform::UiTween::Fade(*_tweens, *icon, 0.0f, _duration));
    }
    sequence.Insert(_delayCardsAnimation, cards);
}

// Recolours the held count while it runs from the remembered amount to the target, then blends the
// colour back. With delay 0 and duration 0.3, counting ends at 0.3 and the base colour is reached
// at 0.6. The caller must have refreshed the remembered amount beforehand.
void UIUpgradeInventoryItemInfoWidget::PlayTextAnimation(platform::Sequence& sequence, int target) {
    platform::Text* held = _progressCurrentText.Get();
    if (held == nullptr) {
        return;
    }
    platform::Ref<platform::Text> heldRef(*held);
    const float from = _previousFragmentsAmount;
    sequence.Insert(_delayTextAnimation,
                    platform::UiTween::ColorTo(*_tweens, *held, _progressTextColor, _textAnimationDuration));
    sequence.Insert(_delayTextAnimation,
                    _tweens->To([from] { return from; },
                                [heldRef](float value) {
                                    if (platform::Text* text = heldRef.Get()) {
                                        // Rounding keeps the shown count whole: an intermediate
                                        // 7.6 appears as 8.
                                        text->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                    }
                                },
                                static_cast<float>(target), _textAnimationDuration));
    const float back = _delayTextAnimation + _textAnimationDuration;
    sequence.Insert(
        back, platform::UiTween::ColorTo(*_tweens, *held, _progressTextBaseColor, _textAnimationDuration));
    platform::Text* required = _progressCommonText.Get();
    // When no fragments are left, the required count flashes together with the held one.
    if (target == 0 && required != nullptr) {
        sequence.Insert(
            _delayTextAnimation,
            platform::UiTween::ColorTo(*_tweens, *required, _progressTextColor, _textAnimationDuration));
        sequence.Insert(back, platform::UiTween::ColorTo(*_tweens, *required, _progressCommonTextBaseColor,
                                                         _textAnimationDuration));
    }
}

void UIUpgradeInventoryItemInfoWidget::TestUpgradeAnimation() {
    if (_tweens == nullptr) {
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    // The tag lets OnDestroy stop this sequence if the widget goes away during playback.
    sequence.SetId(platform::TweenTag(this));
    PlayCardsAnimation(sequence);
    PlayTextAnimation(sequence, _skinData.CurrentFragments);
}

void UIUpgradeInventoryItemInfoWidget::TestCardsAnimation() {
    if (_tweens == nullptr) {
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.SetId(platform::TweenTag(this));
    PlayCardsAnimation(sequence);
}

// Does not refresh the remembered amount, so it replays the count from the last one taken by an
// update.
void UIUpgradeInventoryItemInfoWidget::TestTextAnimation() {
    if (_tweens == nullptr) {
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.SetId(platform::TweenTag(this));
    PlayTextAnimation(sequence, _skinData.CurrentFragments);
}

}  // namespace brevok::Inventory
