/*
 * Applies the offers sheet in two phases. Process first matches each row to an offer by id and
 * lets BuildRow assemble the new values in a BuiltRow; only after the last row does it call Setup
 * on the offers. BuildRow throws when a row cannot be read, but replaces unusable timings with the
 * offer's current ones, and KeepKnownCurrencies does the same for currency ids. Those fallbacks
 * are read before anything is applied, so they are the values from before this sheet, even when
 * two rows name the same offer.
 */
#include "offers/sheet/OffersCsvParserProcessor.h"

#include <exception>
#include <string>

#include "app/balance/ShippedBalanceSheets.h"
#include "economy/currencies/CurrencyConfig.h"
#include "offers/core/OfferConfig.h"
#include "offers/sheet/OffersBalanceParserHelper.h"
#include "offers/trackers/OfferConditionTypeNames.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem::BalanceSheets {

namespace {

constexpr const char* ClassName = "BaseOffersParserProcessor";

std::string RowPlace(std::size_t index, const OffersSheetContainer::OfferSheetRow& row) {
    // Rows count from 1 in messages, so index 0 reads "row 1"; the element indices in the same
    // messages count from 0.
    return "row " + std::to_string(index + 1) + " ('" + row.Id + "')";
}

// The last line of the row that sets field of a condition of type: the one whose value counts.
std::string LastLinePlace(const OffersSheetContainer::OfferSheetRow& row, EOfferConditionType type,
                          EOfferFieldType field) {
    // The loop has no early exit, so a later match replaces an earlier one. The text stays empty
    // when no line sets the field.
    std::string place;
    for (std::size_t i = 0; i < row.elements.size(); ++i) {
        const OffersSheetContainer::OfferCondition& line = row.elements[i].condition;
        if (line.type == type && line.field == field) {
            place = "elements[" + std::to_string(i) + "].condition " +
                    std::string(EOfferConditionTypeName(type)) + "/" +
                    std::string(EOfferFieldTypeName(field));
        }
    }
    return place;
}

bool IsKnownCurrency(const Quenby::Currencies::CurrenciesConfigs& currencies, const std::string& id) {
    for (const Quenby::Currencies::CurrencyConfig& config : currencies.Configs()) {
        if (config.Type == id) {
            return true;
        }
    }
    return false;
}

// The currency id the asset's own condition of that class holds; empty when it has none.
template <class TConfig, class TList>
std::string AssetCurrencyId(const TList& assetConfigs) {
    // Finds the condition by its config class; the first match is used.
    for (const auto& config : assetConfigs) {
        if (const auto* typed = dynamic_cast<const TConfig*>(config.get())) {
            return typed->CurrencyId();
        }
    }
    return {};
}

}  // namespace

// Carries a row's finished values from the build phase to the apply phase. asset and row point
// into the offers list and the container, so neither may be resized in between.
struct BaseOffersParserProcessor::BuiltRow {
    OfferConfig* asset = nullptr;
    const OffersSheetContainer::OfferSheetRow* row = nullptr;
    OfferTargetConfigs targets;
    OfferTriggerConfigs triggers;
    OfferLifecycleConfig lifecycle;
};

platform::Task<bool> BaseOffersParserProcessor::TryProcess(OffersSheetContainer& container) {
    co_return Process(container);
}

bool BaseOffersParserProcessor::Process(const OffersSheetContainer& container) {
    std::vector<OfferConfig>& offers = GetOfferConfigs();
    std::vector<BuiltRow> built;
    built.reserve(container.offers_configs.size());
    for (std::size_t index = 0; index < container.offers_configs.size(); ++index) {
        const OffersSheetContainer::OfferSheetRow& row = container.offers_configs[index];
        OfferConfig* asset = nullptr;
        for (OfferConfig& offer : offers) {
            if (offer.Id() == row.Id) {
                asset = &offer;
                break;
            }
        }
        if (asset == nullptr) {
            // A row skipped here is never built, so mistakes in its conditions do not reject the
            // sheet.
            platform::Log::Error(ClassName, "SetupConfig", "Offer config with id '" + row.Id + "' not found");
            continue;
        }
        try {
            built.push_back(BuildRow(row, index, *asset));
            // BuildRow sees the asset only as const; the writable pointer is added here for the
            // apply phase.
            built.back().asset = asset;
        } catch (const std::exception& error) {
            platform::Log::Error(ClassName, "TryProcess",
                                 RowPlace(index, row) + ", " + error.what() +
                                     "; the sheet is not applied and every offer keeps its values");
            // Leaving here discards all rows built so far, and only the first failing row is
            // logged.
            return false;
        }
    }
    // Every row was built: only now does any offer change.
    for (BuiltRow& entry : built) {
        const OffersSheetContainer::OfferSheetRow& row = *entry.row;
        // The configs are moved into the offer, so the entry must not be used afterwards. Rows are
        // applied in page order; if two name the same offer, the later one is set last.
        entry.asset->Setup(row.is_enabled, row.Id, row.product_id, row.style_id, row.placement, row.priority,
                           row.confirm_on_close, std::move(entry.targets), std::move(entry.triggers),
                           entry.lifecycle);
    }
    return true;
}

BaseOffersParserProcessor::BuiltRow BaseOffersParserProcessor::BuildRow(
    const OffersSheetContainer::OfferSheetRow& row, std::size_t index, const OfferConfig& asset) const {
    BuiltRow built;
    built.row = &row;
    built.targets = OffersBalanceParserHelper::ParseTargetConfigs(row.elements);
    built.triggers = OffersBalanceParserHelper::ParseTriggerConfigs(row.elements);
    built.lifecycle = OffersBalanceParserHelper::ParseLifecycleConfig(row.time);

    // The offer's current timings, used below wherever the sheet's value cannot be taken.
    const OfferLifecycleConfig& own = asset.LifecycleConfig();
    bool enabled = built.lifecycle.IsDurationEnabled();
    bool infinite = built.lifecycle.IsInfiniteDuration();
    int duration = built.lifecycle.StoredDuration();
    int cooldown = built.lifecycle.Cooldown();
    // The two flags and the minutes are replaced together, because the minutes mean nothing
    // without their flags. With -5 in the sheet and an offer at 30 enabled minutes, the result is
    // 30, enabled and finite; taking over only the number would pair it with flags derived from
    // -5.
    if (OfferLifecycleConfig::IsBadDuration(duration, infinite)) {
        platform::Log::Error(ClassName, "SetupConfig",
                             RowPlace(index, row) + ", time.duration: " + std::to_string(duration) +
                                 " is negative and not -1; the offer keeps " +
                                 std::to_string(own.StoredDuration()));
        enabled = own.IsDurationEnabled();
        infinite = own.IsInfiniteDuration();
        duration = own.StoredDuration();
    }
    // Judged apart from the duration: a bad duration does not discard a good cooldown from the
    // same row, nor the other way round.
    if (cooldown < 0) {
        platform::Log::Error(ClassName, "SetupConfig",
                             RowPlace(index, row) + ", time.cooldown: " + std::to_string(cooldown) +
                                 " is negative; the offer keeps " + std::to_string(own.Cooldown()));
        cooldown = own.Cooldown();
    }
    // Setup overwrites all five values, so the sheet's repeat type is passed back in to survive.
    built.lifecycle.Setup(enabled, infinite, duration, cooldown, built.lifecycle.RepeatType());
    KeepKnownCurrencies(built, row, index, asset);
    return built;
}

// Runs on the newly built configs, before they reach the offer. An unknown currency is not a row
// error: it is logged and the row is still applied.
void BaseOffersParserProcessor::KeepKnownCurrencies(BuiltRow& built,
                                                    const OffersSheetContainer::OfferSheetRow& row,
                                                    std::size_t index, const OfferConfig& asset) const {
    // Generic over the config, so the target and the trigger class share one check; both offer
    // CurrencyId and SetId.
    const auto check = [&](auto& config, EOfferConditionType type, const std::string& assetId) {
        if (IsKnownCurrency(_currencies, config.CurrencyId())) {
            return;
        }
        // Names the last ID line of this condition, since that is the line the rejected value came
        // from.
        const std::string place = RowPlace(index, row) + ", " +
                                  LastLinePlace(row, type, EOfferFieldType::ID) + ": '" +
                                  config.CurrencyId() + "' names no currency";
        // With nothing to fall back on, the config keeps the unknown id from the sheet.
        if (assetId.empty()) {
            platform::Log::Error(ClassName, "SetupConfig",
                                 place + " and the offer has none of its own; it stays unmet");
            return;
        }
        platform::Log::Error(ClassName, "SetupConfig", place + "; the offer keeps '" + assetId + "'");
        // Changes the new config only; the asset is const here and just supplies the id.
        config.SetId(assetId);
    };
    for (auto& target : built.targets) {
        // Configs of other classes give null and are passed over, as they are in the trigger loop
        // below.
        if (auto* config = dynamic_cast<OfferTargetCurrencyAmountConfig*>(target.get())) {
            check(*config, EOfferConditionType::CURRENCY_AMOUNT,
                  AssetCurrencyId<OfferTargetCurrencyAmountConfig>(asset.TargetConfigs()));
        }
    }
    for (auto& trigger : built.triggers) {
        if (auto* config = dynamic_cast<OfferTriggerCurrencySpentConfig*>(trigger.get())) {
            // The fallback comes from the offer's triggers here, so a spend condition does not
            // borrow the id of a currency-amount target.
            check(*config, EOfferConditionType::CURRENCY_SPEND,
                  AssetCurrencyId<OfferTriggerCurrencySpentConfig>(asset.TriggerConfigs()));
        }
    }
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> OffersCsvSheetParser::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<OffersCsvSheetParser>("offers", "OffersCsvSheetParser");
}

}  // namespace brevok::OfferSystem::BalanceSheets
