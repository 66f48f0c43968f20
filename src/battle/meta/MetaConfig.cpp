/*
 * Turns a JSON document into the config's fields in two separate stages: the multipliers first,
 * then the rate table. JSON errors in either stage are caught and logged under the source name, so
 * a failure in the first does not stop the second. Rates gather in a local list that replaces the
 * stored table in one call at the end.
 */
#include "battle/meta/MetaConfig.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

void Warn(std::string_view source, const std::string& text) {
    platform::Log::Warning("MetaConfig", "Load", std::string(source) + ": " + text);
}

// False means the type name matched nothing and out keeps its own type, though the coefficients
// are still filled in. A field of the wrong JSON type throws instead, and Load then drops the
// whole rate entry.
bool ReadFormula(const nlohmann::json& formula, ExtrapolationData& out) {
    if (!formula.is_object()) {
        return false;
    }
    const std::string type = formula.value("type", std::string("NONE"));
    bool known = false;
    for (const auto& [name, value] : ExtrapolationTypeNames()) {
        if (name == type) {
            out.ExtrapolationType = value;
            known = true;
        }
    }
    out.A = formula.value("a", 0.0f);
    out.B = formula.value("b", 0.0f);
    out.C = formula.value("c", 0.0f);
    out.D = formula.value("d", 0.0f);
    return known;
}

}  // namespace

void MetaConfig::Load(const nlohmann::json& document, std::string_view source) {
    try {
        // The current value is the fallback, so an absent key changes nothing. A wrong type throws
        // before its assignment; if that happens here, the win multiplier below is not read
        // either.
        _levelLoseRewardMultiplier = document.value("levelLoseRewardMultiplier", _levelLoseRewardMultiplier);
        _levelWinRewardMultiplier = document.value("levelWinRewardMultiplier", _levelWinRewardMultiplier);
    } catch (const nlohmann::json::exception& error) {
        Warn(source, std::string("bad reward multipliers: ") + error.what());
    }
    std::vector<CurrencyByLevelRateData> rates;
    const auto it = document.find("rates");
    if (it == document.end() || !it->is_array()) {
        Warn(source, "no array \"rates\"");
    } else {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& entry = (*it)[i];
            const std::string place = "rates[" + std::to_string(i) + "]";
            try {
                std::vector<GainBalance> breakpoints;
                for (const nlohmann::json& point : entry.at("breakpoints")) {
                    breakpoints.push_back({point.at(0).get<int>(), point.at(1).get<float>()});
                }
                ExtrapolationData formula;
                if (!ReadFormula(entry.value("formula", nlohmann::json::object()), formula)) {
                    Warn(source, place + ".formula has an unknown type; NONE is used");
                }
                // The entry is added last, once every part has been read, so a throw above leaves
                // no half-read rate in the list.
                rates.push_back({entry.at("currencyId").get<std::string>(),
                                 GainBalances(std::move(breakpoints), formula)});
            } catch (const nlohmann::json::exception& error) {
                Warn(source, place + " is skipped: " + error.what());
            }
        }
    }
    // Runs on every path: a document without a "rates" array replaces the earlier table with an
    // empty one.
    _currencyByLevelRateConfig.SetBalance(std::move(rates));
}

}  // namespace brevok::Gameplays
