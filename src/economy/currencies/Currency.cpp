/*
 * Holds the rules for changing a currency's amount. Earn, Spend, Reset and the constructor all end
 * in Set, which runs the target through the decorators in order, saves the result and raises the
 * events. The amount itself lives in the saves storage; only the virtual amount is kept here.
 */
#include "economy/currencies/Currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Quenby::Currencies {
namespace {

// A silent change this close to the old amount is noise. The tolerance is a millionth of a unit
// (or a trillionth of the amount), not a millionth of the amount: amounts are exact doubles, and a
// silent earn of a few coins on a balance of billions must still count.
bool Approximately(double a, double b) {
    // On a balance of 5,000,000,000 the tolerance is 0.005, so a silent earn of 3 counts; on 100
    // it is 0.000001.
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max({0.000001, 1e-12 * scale,
                                        static_cast<double>(std::numeric_limits<float>::denorm_min()) * 8.0});
}

}  // namespace

Currency::Currency(const CurrencyConfig& config, platform::ISettingsStore& store)
    : _config(config), _saves(config, store), _decorators(config.Decorators) {
    _virtualAmount = _saves.Amount();
    Set(_saves.Amount(), false);
}

bool Currency::Earn(double amount, bool silent) {
    if (amount < 0.0) {
        LogWarning("Earn", "Trying to earn negative amount");
        return false;
    }
    // NaN passes the test above, as every ordered comparison with it is false, and is caught here.
    if (!std::isfinite(amount)) {
        LogWarning("Earn", fmt::format("Trying to earn a non-finite amount ({})", amount));
        return false;
    }
    const double target = Amount() + amount;
    if (!std::isfinite(target)) {
        LogWarning("Earn", fmt::format("The amount would not be finite = [{}]", target));
        return false;
    }
    // The total gets the requested amount, while Earned carries the real change: at 90 with an
    // upper limit of 100, Earn(30) adds 30 here and raises Earned with 10.
    _saves.AddEarned(amount);
    return Set(target, silent);
}

bool Currency::Spend(double amount, bool silent) {
    if (amount < 0.0) {
        LogWarning("Spend", "Trying to spend negative amount");
        return false;
    }
    if (!std::isfinite(amount)) {
        LogWarning("Spend", fmt::format("Trying to spend a non-finite amount ({})", amount));
        return false;
    }
    const double target = Amount() - amount;
    if (!std::isfinite(target)) {
        LogWarning("Spend", fmt::format("The amount would not be finite = [{}]", target));
        return false;
    }
    _saves.AddSpent(amount);
    return Set(target, silent);
}

void Currency::Reset() {
    _saves.Reset();
    // The storage was reset first, so Set compares the new amount with itself: Updated carries 0
    // unless a decorator alters it, while the virtual amount catches up.
    Set(_saves.Amount(), false);
}

std::string Currency::ToString() const {
    return fmt::format("{}", Amount());
}

bool Currency::Set(double amount, bool silent) {
    double decorated = amount;
    for (const auto& decorator : _decorators) {
        double next = decorated;
        // Each decorator gets the previous one's result; a refusal leaves before Set saves or
        // raises anything.
        if (!decorator->TrySet(decorated, next)) {
            LogWarning("Set", fmt::format("Decorators block this amount = [{}]", decorated));
            return false;
        }
        decorated = next;
    }
    const double old = _saves.Amount();
    // Only silent calls stop here: a non-silent one with no change still saves and brings the
    // virtual amount up to date.
    if (silent && Approximately(old, decorated)) {
        return true;
    }
    if (!silent) {
        _virtualAmount = decorated;
    }
    // Saved before the events, so a listener that reads Amount sees the new value.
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
    return true;
}

void Currency::LogWarning(std::string_view method, std::string_view message) const {
    platform::Log::Warning(
        "Currency", method,
        fmt::format("[Quenby::Currencies::Currency] Currency '{}' log warning: {}", Id(), message));
}

}  // namespace Quenby::Currencies
