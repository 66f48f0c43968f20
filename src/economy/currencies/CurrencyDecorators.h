// Filters every new amount of a currency passes through, in its config's order. The base accepts the
// amount unchanged; a decorator may rewrite it or refuse it (false). Decorators are immutable config
// values shared by the config and the currencies made from it.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quenby::Currencies {

class BaseCurrencyDecorator {
public:
    virtual ~BaseCurrencyDecorator() = default;
    // Writes the decorated amount to out; false refuses the change.
    virtual bool TrySet(double amount, double& out) const {
        out = amount;
        return true;
    }
    // A decorator from its content form {"type": "clamp" | "integer", ...}; nullptr (logged) for an
    // unknown type.
    [[nodiscard]] static std::shared_ptr<const BaseCurrencyDecorator> Load(const nlohmann::ordered_json& json,
                                                                           std::string_view source);
};

// Keeps an amount within limits; an unused limit is no limit on its side, and the lower limit wins
// when the limits cross. Never refuses.
class ClampCurrencyDecorator final : public BaseCurrencyDecorator {
public:
    ClampCurrencyDecorator() = default;
    ClampCurrencyDecorator(bool useUpLimit, double upLimit, bool useDownLimit, double downLimit)
        : _useUpLimit(useUpLimit), _upLimit(upLimit), _useDownLimit(useDownLimit), _downLimit(downLimit) {}
    bool TrySet(double amount, double& out) const override;

private:
    bool _useUpLimit = true;
    double _upLimit = 100.0;
    bool _useDownLimit = true;
    double _downLimit = 0.0;
};

enum class ERoundMode { Round = 0, Cut = 1, ToLower = 2, ToUpper = 3 };

// Rounds an amount to an integer: Round to nearest (halves to even), Cut toward zero, ToLower
// down, ToUpper up; any other mode behaves as Cut. Never refuses.
class IntegerCurrencyDecorator final : public BaseCurrencyDecorator {
public:
    explicit IntegerCurrencyDecorator(ERoundMode roundMode = ERoundMode::Round) : _roundMode(roundMode) {}
    bool TrySet(double amount, double& out) const override;

private:
    ERoundMode _roundMode;
};

}  // namespace Quenby::Currencies
