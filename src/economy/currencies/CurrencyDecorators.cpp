/*
 * Creates decorators from content and applies their limits or rounding to an amount. Currency
 * calls TrySet with a proposed amount and takes the value written to out as the input of the next
 * decorator. Both kinds return true in every case, so they adjust an amount but do not block it.
 */
#include "economy/currencies/CurrencyDecorators.h"

#include <cmath>
#include <limits>
#include <string>

#include "economy/content/ContentReader.h"

namespace Quenby::Currencies {

std::shared_ptr<const BaseCurrencyDecorator> BaseCurrencyDecorator::Load(const nlohmann::ordered_json& json,
                                                                         std::string_view source) {
    brevok::Content::ContentReader reader(json, "BaseCurrencyDecorator", std::string(source));
    std::string type;
    reader.Read("type", type);
    std::shared_ptr<const BaseCurrencyDecorator> decorator;
    if (type == "clamp") {
        // These defaults stand when the entry leaves a member out: a bare clamp keeps the amount
        // between 0 and 100.
        bool useUpLimit = true;
        double upLimit = 100.0;
        bool useDownLimit = true;
        double downLimit = 0.0;
        reader.Read("use_up_limit", useUpLimit);
        reader.Read("up_limit", upLimit);
        reader.Read("use_down_limit", useDownLimit);
        reader.Read("down_limit", downLimit);
        decorator = std::make_shared<ClampCurrencyDecorator>(useUpLimit, upLimit, useDownLimit, downLimit);
    } else if (type == "integer") {
        // There are two fallbacks: without a round_mode the mode is Round, while an unknown text
        // such as "round" warns and gives Cut, since the match is exact.
        std::string mode = "Round";
        reader.Read("round_mode", mode);
        ERoundMode roundMode = ERoundMode::Cut;
        if (mode == "Round") {
            roundMode = ERoundMode::Round;
        } else if (mode == "ToLower") {
            roundMode = ERoundMode::ToLower;
        } else if (mode == "ToUpper") {
            roundMode = ERoundMode::ToUpper;
        } else if (mode != "Cut") {
            reader.Warn("unknown round_mode '" + mode + "'; Cut used");
        }
        decorator = std::make_shared<IntegerCurrencyDecorator>(roundMode);
    } else {
        reader.Warn("unknown decorator type '" + type + "'; skipped");
        return nullptr;
    }
    reader.Finish();
    return decorator;
}

bool ClampCurrencyDecorator::TrySet(double amount, double& out) const {
    // A switched-off limit lets every finite amount through. lowest() is the most negative double;
    // min() would be the smallest positive one and would raise 0 and negative amounts to it.
    const double lower = _useDownLimit ? _downLimit : std::numeric_limits<double>::lowest();
    const double upper = _useUpLimit ? _upLimit : std::numeric_limits<double>::max();
    if (amount < lower) {
        out = lower;
    } else if (amount > upper) {
        out = upper;
    } else {
        out = amount;
    }
    return true;
}

bool IntegerCurrencyDecorator::TrySet(double amount, double& out) const {
    switch (_roundMode) {
        // 2.5 becomes 2 and 3.5 becomes 4.
        case ERoundMode::Round:
            // nearbyint rounds halves to even in the default rounding mode.
            out = std::nearbyint(amount);
            break;
        // Negative amounts show the difference: -1.5 becomes -2 here, but -1 with ToUpper and Cut.
        case ERoundMode::ToLower:
            out = std::floor(amount);
            break;
        case ERoundMode::ToUpper:
            out = std::ceil(amount);
            break;
        default:
            out = std::trunc(amount);
            break;
    }
    return true;
}

}  // namespace Quenby::Currencies
