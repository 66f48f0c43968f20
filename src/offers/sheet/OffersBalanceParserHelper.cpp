/*
 * Builds the tracker configs and the lifecycle of one sheet row. The target and trigger entry
 * points run the same template: it groups the lines by type, creates one config per group through
 * the factory, feeds it the group's lines and casts it to the requested base class. Each pass
 * groups the whole row again and skips the other category's groups. Problems leave as exceptions,
 * with nothing logged here, so the caller decides what a bad row means.
 */
#include "offers/sheet/OffersBalanceParserHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "offers/trackers/OfferConditionTypeNames.h"
#include "offers/trackers/OffersBalanceTrackerFactory.h"

namespace brevok::OfferSystem::BalanceSheets {

namespace {

// Keeps indices instead of the lines themselves, so error texts can name a line's place in the
// row.
struct ConditionGroup {
    EOfferConditionType type = EOfferConditionType::NONE;
    std::vector<std::size_t> elements;
};

std::vector<ConditionGroup> GroupByType(std::span<const OffersSheetContainer::OfferSheetCondition> elements) {
    std::vector<ConditionGroup> groups;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const EOfferConditionType type = elements[i].condition.type;
        // The linear search keeps groups in order of first appearance, which a map sorted by type
        // would lose. Lines MAIN_LEVEL, AD_SHOWN, MAIN_LEVEL give the groups MAIN_LEVEL {0, 2} and
        // AD_SHOWN {1}.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [type](const ConditionGroup& g) { return g.type == type; });
        if (group == groups.end()) {
            groups.push_back({type, {}});
            // push_back may reallocate and invalidate the iterator, so it is taken again.
            group = groups.end() - 1;
        }
        group->elements.push_back(i);
    }
    return groups;
}

std::string LinePlace(std::size_t element, const OffersSheetContainer::OfferCondition& condition) {
    return "elements[" + std::to_string(element) + "].condition " +
           std::string(EOfferConditionTypeName(condition.type)) + "/" +
           std::string(EOfferFieldTypeName(condition.field));
}

template <class TBase>
std::vector<std::shared_ptr<TBase>> ParseConfigs(
    std::span<const OffersSheetContainer::OfferSheetCondition> elements, EOfferConditionCategory wanted) {
    std::vector<std::shared_ptr<TBase>> configs;
    for (const ConditionGroup& group : GroupByType(elements)) {
        const EOfferConditionCategory category =
            OffersBalanceParserHelper::GetOfferConditionCategory(group.type);
        // Tested before the filter on the wanted category, so such a type fails whichever pass
        // meets it first. A group is created together with its first index, so front() has an
        // element.
        if (category == EOfferConditionCategory::NONE) {
            throw std::out_of_range(
                LinePlace(group.elements.front(), elements[group.elements.front()].condition) +
                ": conditionType has no category");
        }
        if (category != wanted) {
            continue;
        }
        std::shared_ptr<BaseOfferTrackerConfig> config =
            OffersBalanceTrackerFactory::CreateTrackerConfigByType(group.type);
        // Lines are applied in sheet order, so when a field is repeated the later line is set
        // last.
        for (std::size_t element : group.elements) {
            const OffersSheetContainer::OfferCondition& line = elements[element].condition;
            try {
                OffersBalanceTrackerFactory::SetupField(*config, line.field, line.value);
            } catch (const std::exception& error) {
                // Wrapped to add the line's place and raw value to the error text.
                throw std::invalid_argument(LinePlace(element, line) + " value '" + line.value +
                                            "': " + error.what());
            }
        }
        // Checks that the class the factory made agrees with the category table below; a mismatch
        // lies in the code, not in the sheet, hence the logic_error.
        std::shared_ptr<TBase> typed = std::dynamic_pointer_cast<TBase>(std::move(config));
        if (!typed) {
            throw std::logic_error(std::string(EOfferConditionTypeName(group.type)) +
                                   ": its config is of the other category");
        }
        configs.push_back(std::move(typed));
    }
    return configs;
}

}  // namespace

// Decides which pass picks a type up. A new condition type needs an entry here that matches the
// base class of its config, or ParseConfigs throws.
EOfferConditionCategory OffersBalanceParserHelper::GetOfferConditionCategory(EOfferConditionType type) {
    switch (type) {
        case EOfferConditionType::CURRENCY_AMOUNT:
        case EOfferConditionType::FORCED_ADS:
        case EOfferConditionType::MAIN_LEVEL:
        case EOfferConditionType::MIN_CLIENT_VERSION:
        case EOfferConditionType::PAYER_STATUS:
        case EOfferConditionType::ALBUM_ACTIVE:
        case EOfferConditionType::SKIN_PAYOUT_NOT_OBTAINED:
            return EOfferConditionCategory::TARGET;
        case EOfferConditionType::AD_SHOWN:
        case EOfferConditionType::CURRENCY_SPEND:
        case EOfferConditionType::LEVEL_PROGRESSION:
        case EOfferConditionType::LEVEL_PROGRESSION_CONSECUTIVE:
        case EOfferConditionType::OFFER_PURCHASED:
        case EOfferConditionType::SESSION_START:
        case EOfferConditionType::ALBUM_ENDING:
            return EOfferConditionCategory::TRIGGER;
        case EOfferConditionType::NONE:
            return EOfferConditionCategory::NONE;
    }
    // Reached only by values outside the named enumerators. With no default case, compilers can
    // warn when a new enumerator is not handled.
    return EOfferConditionCategory::NONE;
}

OfferTargetConfigs OffersBalanceParserHelper::ParseTargetConfigs(
    std::span<const OffersSheetContainer::OfferSheetCondition> elements) {
    return ParseConfigs<BaseOfferTargetConfig>(elements, EOfferConditionCategory::TARGET);
}

OfferTriggerConfigs OffersBalanceParserHelper::ParseTriggerConfigs(
    std::span<const OffersSheetContainer::OfferSheetCondition> elements) {
    return ParseConfigs<BaseOfferTriggerConfig>(elements, EOfferConditionCategory::TRIGGER);
}

OfferLifecycleConfig OffersBalanceParserHelper::ParseLifecycleConfig(
    const OffersSheetContainer::OfferSheetTime& time) {
    const std::optional<Configs::EOfferRepeatType> repeatType =
        Configs::ParseOfferRepeatType(time.repeat_type);
    if (!repeatType) {
        throw std::invalid_argument("time.repeat_type: '" + time.repeat_type + "' is no repeat type");
    }
    OfferLifecycleConfig lifecycle;
    // A duration of 30 is enabled and finite, -1 enabled and infinite, 0 disabled. A value such as
    // -5 is not refused here: it comes out enabled, finite and stored as -5, for the caller to
    // test with IsBadDuration.
    lifecycle.Setup(time.duration != 0, time.duration == OfferLifecycleConfig::INFINITE_DURATION,
                    time.duration, time.cooldown, *repeatType);
    return lifecycle;
}

}  // namespace brevok::OfferSystem::BalanceSheets
