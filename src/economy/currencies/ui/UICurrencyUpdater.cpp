/*
 * Keeps a counter's label in step with one currency. Construct and OnEnable lead to Subscribe,
 * which shows an amount at once and listens to the currency and to the lock controller; their
 * events lead to Count, which runs a tween sequence that writes through SetNumber. OnDisable ends
 * the sequence and both subscriptions. _shown holds the unrounded number last written, and the
 * next count starts from it.
 */
#include "economy/currencies/ui/UICurrencyUpdater.h"

#include <cmath>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyHelper.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrenciesUpdaterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Quenby::Currencies {

void UICurrencyUpdater::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICurrencyUpdater>(registry, "UICurrencyUpdater")
        .Field("currency", &UICurrencyUpdater::_currencyId)
        .Field("updatingDuration", &UICurrencyUpdater::_updatingDuration)
        .Field("scaleUp", &UICurrencyUpdater::_scaleUp);
}

void UICurrencyUpdater::Construct(CurrencyManager& currencies, CurrenciesUpdaterController& updater,
                                  platform::TweenManager& tweens) {
    _currencies = &currencies;
    _updater = &updater;
    _tweens = &tweens;
    platform::GameObject& root = GetGameObject();
    _text = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "amount"));
    if (platform::GameObject* icon = root.Find("icon")) {
        _icon = platform::Ref<platform::Image>(icon->GetComponent<platform::Image>());
    }
    _injected = true;
    // OnEnable does nothing until _injected is set, so an object already active at injection has
    // to subscribe here; an inactive one does so at its next OnEnable.
    if (root.ActiveInHierarchy()) {
        Subscribe();
    }
}

platform::Image* UICurrencyUpdater::IconImage() const {
    return _icon.Get();
}

std::string UICurrencyUpdater::ShownText() const {
    platform::Text* text = _text.Get();
    return text != nullptr ? text->DisplayedText() : std::string();
}

void UICurrencyUpdater::OnEnable() {
    if (_injected) {
        Subscribe();
    }
}

void UICurrencyUpdater::OnDisable() {
    Unsubscribe();
}

void UICurrencyUpdater::Subscribe() {
    if (_subscribed) {
        return;
    }
    // The lookup is kept after its first success, so a SetCurrencyId later than that does not
    // switch the counter. An id that yields null leaves it unsubscribed, and the next enable looks
    // again.
    if (_currency == nullptr) {
        _currency = _currencies->GetCurrency(_currencyId);
    }
    if (_currency == nullptr) {
        return;
    }
    _subscribed = true;
    _updated = _currency->Updated.Subscribe([this](Currency&, double) {
        if (!_isAnimationLocked) {
            Count();
        }
    });
    _lockChanged =
        _updater->CurrencyUpdaterLockStateChanged.Subscribe([this](Currency& currency, bool locked) {
            if (&currency != _currency) {
                return;
            }
            _isAnimationLocked = locked;
            // One count on unlocking covers the updates skipped meanwhile, since Count reads the
            // current amount rather than summing changes.
            if (!locked) {
                Count();
            }
        });
    double locked = 0.0;
    ShowAtOnce(_updater->IsCurrencyUpdaterLocked(*_currency, locked) ? locked : _currency->Amount());
}

void UICurrencyUpdater::Unsubscribe() {
    // Without a subscription _currency may still be null, so this guard also protects the lines
    // below.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _currency->Updated.Unsubscribe(_updated);
    _updater->CurrencyUpdaterLockStateChanged.Unsubscribe(_lockChanged);
    _sequence.Kill(true);
}

void UICurrencyUpdater::ShowAtOnce(double value) {
    _sequence.Kill();
    // The killed sequence may have left the text enlarged mid-pulse.
    if (platform::Text* text = _text.Get()) {
        text->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f});
    }
    SetNumber(value);
}

void UICurrencyUpdater::SetNumber(double value) {
    // The exact value is kept, while the label gets it rounded half up: 12.5 is formatted as 13,
    // 12.4 as 12.
    _shown = value;
    if (platform::Text* text = _text.Get()) {
        text->SetText(CurrencyHelper::FormatPrice(std::floor(value + 0.5)));
    }
}

void UICurrencyUpdater::Count() {
    const double to = _currency->VirtualAmount();
    // A count still running heads for its own target, not the number on screen: an earn and a spend
    // in one frame end on the new amount.
    if (CurrencyHelper::IsEqual(to, _sequence.IsActive() ? _countTo : _shown)) {
        return;
    }
    // The old sequence must end before _countFrom reads _shown, or its last steps would overwrite
    // the new count.
    _sequence.Kill(true);
    platform::Text* text = _text.Get();
    if (text == nullptr) {
        SetNumber(to);
        return;
    }
    platform::Transform& transform = text->GetGameObject().GetTransform();
    transform.SetLocalScale({1.0f, 1.0f});
    _sequence = _tweens->NewSequence();
    _sequence.Append(
        platform::UiTween::Scale(*_tweens, transform, {_scaleUp, _scaleUp}, _scaleChangeDuration));
    _countFrom = _shown;
    _countTo = to;
    _countProgress = 0.0f;
    // With the default durations the pulse takes 0.1 s up, 0.5 s of counting and 0.1 s down. From
    // 100 to 150, progress 0.5 shows 125.
    _sequence.Append(_tweens->To(
        [this] { return _countProgress; },
        [this](float progress) {
            _countProgress = progress;
            // The last step lands on the exact amount.
            SetNumber(progress >= 1.0f ? _countTo : _countFrom + (_countTo - _countFrom) * progress);
        },
        1.0f, _updatingDuration));
    _sequence.Append(platform::UiTween::Scale(*_tweens, transform, {1.0f, 1.0f}, _scaleChangeDuration));
    _sequence.SetTarget(this);
}

}  // namespace Quenby::Currencies
