/*
 * Writes the whole units of a currency amount into a text and rewrites them on each update event.
 * Setup and OnEnable may come in either order: the second of them finds both a currency and an
 * enabled component, and makes the subscription. The currency is held as a plain pointer, so it
 * must outlive its use here.
 */
#include "albums/ui/stars_store/UIAlbumStarsAmountCounter.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyHelper.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void UIAlbumStarsAmountCounter::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumStarsAmountCounter>("UIAlbumStarsAmountCounter")
        .Field("amountText", &UIAlbumStarsAmountCounter::_amountText);
}

void UIAlbumStarsAmountCounter::Awake() {
    if (_amountText.Get() == nullptr) {
        _amountText = platform::Ref<platform::Text>(GetGameObject().GetComponent<platform::Text>());
    }
}

void UIAlbumStarsAmountCounter::Setup(Quenby::Currencies::Currency& currency) {
    // Must run before _currency changes, because Unsubscribe removes the handler through the old
    // pointer.
    Unsubscribe();
    _currency = &currency;
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
    Show();
}

void UIAlbumStarsAmountCounter::OnEnable() {
    Subscribe();
    // Updates raised while disabled were not heard, so the amount is written afresh.
    Show();
}

void UIAlbumStarsAmountCounter::OnDisable() {
    Unsubscribe();
}

void UIAlbumStarsAmountCounter::Show() {
    platform::Text* text = _amountText.Get();
    if (text == nullptr || _currency == nullptr) {
        return;
    }
    // Cut before formatting, so FormatPrice gets no fraction to round up: 1999.9 is passed on as
    // 1999.
    const auto whole = Quenby::Currencies::CurrencyHelper::WholeUnits(_currency->Amount());
    text->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(static_cast<double>(whole)));
}

void UIAlbumStarsAmountCounter::Subscribe() {
    if (_currency == nullptr || _subscribed) {
        return;
    }
    _subscribed = true;
    _updated = _currency->Updated.Subscribe([this](Quenby::Currencies::Currency&, double) { Show(); });
}

void UIAlbumStarsAmountCounter::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_currency != nullptr) {
        _currency->Updated.Unsubscribe(_updated);
    }
}

}  // namespace brevok::App::Albums::UI
