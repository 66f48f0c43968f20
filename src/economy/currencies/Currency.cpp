#include "economy/currencies/Currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Quenby::Currencies {
namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

Currency::Currency(const CurrencyConfig& config, platform::ISettingsStore& store)
    : _config(config), _saves(config, store), _decorators(config.Decorators) {
    _virtualAmount = _saves.Amount();
    Set(_saves.Amount(), false);
}

void Currency::Earn(float amount, bool silent) {
    if (amount < 0.0f) {
        LogWarning("Earn", "Trying to earn negative amount");
        return;
    }
    _saves.AddEarned(amount);
    Set(Amount() + amount, silent);
}

void Currency::Spend(float amount, bool silent) {
    if (amount < 0.0f) {
        LogWarning("Spend", "Trying to spend negative amount");
        return;
    }
    _saves.AddSpent(amount);
    Set(Amount() - amount, silent);
}

void Currency::Reset() {
    _saves.Reset();
    Set(_saves.Amount(), false);
}

std::string Currency::ToString() const {
    return fmt::format("{}", Amount());
}

void Currency::Set(float amount, bool silent) {
    float decorated = amount;
    for (const auto& decorator : _decorators) {
        float next = decorated;
        if (!decorator->TrySet(decorated, next)) {
            LogWarning("Set", fmt::format("Decorators block this amount = [{}]", decorated));
            return;
        }
        decorated = next;
    }
    const float old = _saves.Amount();
    if (silent && Approximately(old, decorated)) {
        return;
    }
    if (!silent) {
        _virtualAmount = decorated;
    }
    _saves.Save(decorated);
    if (decorated < old) {
        Spent.Invoke(*this, old - decorated);
    } else if (decorated > old) {
        Earned.Invoke(*this, decorated - old);
    }
    if (!silent) {
        Updated.Invoke(*this, decorated - old);
        Changed.Invoke(*this, decorated);
    }
}

void Currency::LogWarning(std::string_view method, std::string_view message) const {
    platform::Log::Warning(
        "Currency", method,
        fmt::format("[Quenby::Currencies::Currency] Currency '{}' log warning: {}", Id(), message));
}

}  // namespace Quenby::Currencies
