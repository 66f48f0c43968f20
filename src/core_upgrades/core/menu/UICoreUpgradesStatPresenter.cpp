/*
 * Shows one stat of the view data as text, either at once or as a running count. Both ways take
 * the value for the configured upgrade type and store it as the start of the next count. At most
 * one cancellation source is held: a new refresh of either kind cancels the previous one first, so
 * two counts do not compete for the same text.
 */
#include "core_upgrades/core/menu/UICoreUpgradesStatPresenter.h"

#include <stdexcept>
#include <string>

#include "app/formatting/StatValueFormatHelper.h"
#include "app/tweens/TextDigitHelper.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades {
namespace {

std::string FormatStat(app::EUpgradeType type, float value) {
    try {
        return app::StatValueFormatHelper::GetPerksFormattedStringValueSignless(type, value);
    } catch (const std::out_of_range& error) {
        // A template with a type that has no format: the number shows plain.
        platform::Log::Error("UICoreUpgradesStatPresenter", "SetStatValue", error.what());
        // std::to_string writes six decimals, so 1.5 shows as "1.500000". Exceptions other than
        // out_of_range pass through to the caller.
        return std::to_string(value);
    }
}

}  // namespace

void UICoreUpgradesStatPresenter::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesStatPresenter>(registry, "UICoreUpgradesStatPresenter")
        .Field("upgradeType", &UICoreUpgradesStatPresenter::_upgradeType)
        .Field("effectValueText", &UICoreUpgradesStatPresenter::_effectValueText);
}

void UICoreUpgradesStatPresenter::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UICoreUpgradesStatPresenter::Awake() {
    // A text set in the template wins. If this object has no text either, the reference stays
    // empty and SetStatValue does nothing.
    if (_effectValueText.Get() == nullptr) {
        _effectValueText = platform::Ref<platform::Text>(GetGameObject().GetComponent<platform::Text>());
    }
}

void UICoreUpgradesStatPresenter::OnDestroy() {
    CancelCts();
}

float UICoreUpgradesStatPresenter::ValueIn(const CoreUpgradesViewData& viewData) const {
    return viewData.GetUpgradeData(_upgradeType).CurrentEffectValue;
}

std::string UICoreUpgradesStatPresenter::Format(float value) const {
    return FormatStat(_upgradeType, value);
}

void UICoreUpgradesStatPresenter::SetData(const CoreUpgradesViewData& viewData) {
    // Stopped before the new text is set, since a count still running could write over it.
    CancelCts();
    const float value = ValueIn(viewData);
    SetStatValue(value);
    _previousValue = value;
}

void UICoreUpgradesStatPresenter::SetStatValue(float value) {
    if (platform::Text* text = _effectValueText.Get()) {
        text->SetText(Format(value));
    }
}

platform::Task<> UICoreUpgradesStatPresenter::UpdateDataAnimated(const CoreUpgradesViewData& viewData,
                                                                 float duration,
                                                                 platform::CancellationToken token) {
    const float to = ValueIn(viewData);
    // Without an earlier refresh the count starts at its own target: a first value of 12 runs from
    // 12 to 12.
    const float from = _previousValue.value_or(to);
    // Recorded before the count runs, so an interruption does not shift the next start: if a count
    // from 10 to 20 is cut off at 14 by a refresh to 30, the next one runs from 20 to 30.
    _previousValue = to;
    CancelCts();
    // Linked, so the count stops on the caller's token as well as on CancelCts. The source stays
    // after a finished count until the next CancelCts.
    _cts = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    co_await SetStatValueAnimated(from, to, duration, _cts->Token());
}

platform::Task<> UICoreUpgradesStatPresenter::SetStatValueAnimated(float from, float to, float duration,
                                                                   platform::CancellationToken token) {
    platform::Text* text = _effectValueText.Get();
    if (text == nullptr || _tweens == nullptr) {
        // Without a tween manager, as before Construct, the final value appears at once and
        // duration is ignored.
        SetStatValue(to);
        co_return;
    }
    // Copied so that the formatter does not capture this object and keeps one format for the whole
    // count.
    const app::EUpgradeType type = _upgradeType;
    co_await app::TextDigitHelper::AnimateDigitsAsync(
        *_tweens, *text, from, to, duration, [type](float value) { return FormatStat(type, value); }, token);
}

void UICoreUpgradesStatPresenter::CancelCts() {
    if (_cts.has_value()) {
        // Cancelled before the reset, so a running count is told to stop and not merely detached
        // from its source. Without a source the call does nothing.
        _cts->Cancel();
        _cts.reset();
    }
}

}  // namespace brevok::CoreUpgrades
