// The number of one currency on a counter. It shows the currency's shown amount and, on each of its
// updates, counts up (or down) to it with a short pulse of the text; while coins fly to the counter
// it is locked and keeps the number of the moment it was locked, and counts once it is unlocked.
// Parts: "amount" (the number), "icon" (where flying coins land). Field "currency".
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class Text;
class TweenManager;
}  // namespace platform

namespace Quenby::Currencies {

class Currency;
class CurrencyManager;
class CurrenciesUpdaterController;

class UICurrencyUpdater final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(CurrencyManager& currencies, CurrenciesUpdaterController& updater,
                   platform::TweenManager& tweens);

    [[nodiscard]] const std::string& CurrencyId() const { return _currencyId; }
    void SetCurrencyId(std::string id) { _currencyId = std::move(id); }
    // The icon the flying coins land on (the counter itself when it has none).
    [[nodiscard]] platform::Image* IconImage() const;
    // The number the counter shows now.
    [[nodiscard]] std::string ShownText() const;
    [[nodiscard]] bool IsAnimationLocked() const { return _isAnimationLocked; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowAtOnce(double value);
    void Count();
    void SetNumber(double value);

    std::string _currencyId;
    float _updatingDuration = 0.5f;
    float _scaleChangeDuration = 0.1f;
    float _scaleUp = 1.5f;
    CurrencyManager* _currencies = nullptr;
    CurrenciesUpdaterController* _updater = nullptr;
    platform::TweenManager* _tweens = nullptr;
    Currency* _currency = nullptr;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Image> _icon;
    platform::Sequence _sequence;
    double _shown = 0.0;
    // The count runs a float progress from 0 to 1 between two exact amounts: a float tween of the
    // amount itself would show large balances rounded.
    double _countFrom = 0.0;
    double _countTo = 0.0;
    float _countProgress = 0.0f;
    bool _isAnimationLocked = false;
    bool _injected = false;
    bool _subscribed = false;
    platform::SubscriptionId _updated = 0;
    platform::SubscriptionId _lockChanged = 0;
};

}  // namespace Quenby::Currencies
