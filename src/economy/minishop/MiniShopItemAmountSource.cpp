/*
 * Gives a popup one integer amount to show, whether it comes from a currency or from a skin's
 * fragments. Each source subscribes in its constructor, passes changes on through AmountChanged
 * and reads the live value in Amount. The raw pointer to the watched object doubles as the
 * disposed flag: once it is null, Amount returns 0 and another Dispose does nothing.
 */
#include "economy/minishop/MiniShopItemAmountSource.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyHelper.h"
#include "economy/minishop/IMiniShopFragments.h"
#include "platform/core/Text.h"

namespace brevok::MiniShop {
namespace {

// Drops the fraction, so 12.9 shows as 12. The result has to fit in an int.
int Whole(double amount) {
    return static_cast<int>(Quenby::Currencies::CurrencyHelper::WholeUnits(amount));
}

class CurrencyAmountSource final : public MiniShopItemAmountSource {
public:
    explicit CurrencyAmountSource(Quenby::Currencies::Currency& currency) : _currency(&currency) {
        // Uses the amount carried by the event instead of reading the currency again. The handler
        // captures this, so it must be unsubscribed before this object goes.
        _changed = currency.Changed.Subscribe(
            [this](Quenby::Currencies::Currency&, double amount) { AmountChanged.Invoke(Whole(amount)); });
    }
    // Covers an owner that never called Dispose; the currency must then still be alive, because
    // Dispose unsubscribes from it.
    ~CurrencyAmountSource() override { Dispose(); }
    [[nodiscard]] int Amount() const override {
        return _currency != nullptr ? Whole(_currency->Amount()) : 0;
    }
    void Dispose() override {
        if (_currency != nullptr) {
            _currency->Changed.Unsubscribe(_changed);
        }
        _currency = nullptr;
    }

private:
    Quenby::Currencies::Currency* _currency;
    platform::SubscriptionId _changed = 0;
};

class FragmentsAmountSource final : public MiniShopItemAmountSource {
public:
    FragmentsAmountSource(IMiniShopFragments& fragments, std::string skinId)
        : _fragments(&fragments), _skinId(std::move(skinId)) {
        _changed = fragments.Changed.Subscribe([this](const std::string& skinId, int amount) {
            // The handler's skinId is the one that changed, while _skinId is the one followed.
            // When following "knight", a change of "Knight" to 7 raises AmountChanged(7) and a
            // change of "mage" raises nothing.
            if (platform::EqualsIgnoringCase(skinId, _skinId)) {
                AmountChanged.Invoke(amount);
            }
        });
    }
    ~FragmentsAmountSource() override { Dispose(); }
    [[nodiscard]] int Amount() const override {
        return _fragments != nullptr ? _fragments->GetFragmentsAmountFor(_skinId) : 0;
    }
    void Dispose() override {
        // Unsubscribing has to come before the pointer is cleared, as the pointer is the only way
        // back to the event.
        if (_fragments != nullptr) {
            _fragments->Changed.Unsubscribe(_changed);
        }
        _fragments = nullptr;
    }

private:
    IMiniShopFragments* _fragments;
    std::string _skinId;
    platform::SubscriptionId _changed = 0;
};

}  // namespace

std::unique_ptr<MiniShopItemAmountSource> MiniShopItemAmountSource::FromCurrency(
    Quenby::Currencies::Currency& currency) {
    return std::make_unique<CurrencyAmountSource>(currency);
}

std::unique_ptr<MiniShopItemAmountSource> MiniShopItemAmountSource::FromFragments(
    IMiniShopFragments& fragments, std::string skinId) {
    return std::make_unique<FragmentsAmountSource>(fragments, std::move(skinId));
}

}  // namespace brevok::MiniShop
