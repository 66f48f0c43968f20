/*
 * Writes a card's upgrade effect into one text, either at once or as a count from the old value to
 * the new one. Both routes build their string through FormatValue, so a number on the way has the
 * same form as the last one. The count needs the tween manager given to Construct; without it the
 * end value is written straight away, and without the text nothing is written at all.
 */
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardEffectValueWidget.h"

#include <exception>

#include "app/formatting/StatValueFormatHelper.h"
#include "app/tweens/TextDigitHelper.h"
#include "platform/core/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades::Widgets {
namespace {

// A task with nothing to wait for. It lets SetValueAnimated stay a plain function that can return
// another function's task, which a coroutine could not do with a return statement.
platform::Task<> Finished() {
    co_return;
}

}  // namespace

std::string UICoreUpgradeCardEffectValueWidget::FormatValue(app::EUpgradeType upgradeType,
                                                            float value) const {
    // Stays empty when the helper throws, and is still put into _valueFormat below.
    std::string number;
    try {
        number = app::StatValueFormatHelper::GetPerksFormattedStringValueSignless(upgradeType, value);
    } catch (const std::exception& error) {
        // A type without a stat format (None on an empty card) shows no number rather than ending the
        // refresh.
        platform::Log::Warning("UICoreUpgradeCardEffectValueWidget", "FormatValue", error.what());
    }
    return platform::Localization::Format(_valueFormat, {{"0", number}});
}

void UICoreUpgradeCardEffectValueWidget::SetValue(const CoreUpgradeData& data) {
    if (platform::Text* text = _effectValueText.Get()) {
        text->SetText(FormatValue(data.UpgradeType, data.UpgradeEffectValue));
    }
}

platform::Task<> UICoreUpgradeCardEffectValueWidget::SetValueAnimated(app::EUpgradeType upgradeType,
                                                                      float from, float to, float duration,
                                                                      platform::CancellationToken token) {
    platform::Text* text = _effectValueText.Get();
    if (text == nullptr || _tweens == nullptr) {
        if (text != nullptr) {
            text->SetText(FormatValue(upgradeType, to));
        }
        return Finished();
    }
    // Handed on, not awaited here: the count's own frame keeps the format.
    return app::TextDigitHelper::AnimateDigitsAsync(
        *_tweens, *text, from, to, duration,
        [this, upgradeType](float value) { return FormatValue(upgradeType, value); }, std::move(token));
}

void UICoreUpgradeCardEffectValueWidget::SetupDataInternal(const CoreUpgradeData& data) {
    SetValue(data);
}

platform::Task<> UICoreUpgradeCardEffectValueWidget::UpdateDataAnimatedInternal(
    CoreUpgradeData previousData, CoreUpgradeData newData, float duration,
    platform::CancellationToken token) {
    // The new data's type formats the whole count, the old value included.
    return SetValueAnimated(newData.UpgradeType, previousData.UpgradeEffectValue, newData.UpgradeEffectValue,
                            duration, std::move(token));
}

}  // namespace brevok::CoreUpgrades::Widgets
