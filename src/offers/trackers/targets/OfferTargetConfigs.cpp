/*
 * Holds the parts of the target configs that need more than a one-line accessor: turning operator
 * names and version text into values, with an exception for bad input, and comparing two configs.
 * Two configs are equal when they have the same class and the same field values.
 */
#include "offers/trackers/targets/OfferTargetConfigs.h"

#include <stdexcept>
#include <typeinfo>

namespace brevok::OfferSystem {

namespace {

// Throwing before the caller assigns means that a config keeps its earlier operator when a name is
// refused.
EOfferEqualityOperator ParseOperatorOrThrow(const std::string& name) {
    const std::optional<EOfferEqualityOperator> op = ParseOfferEqualityOperator(name);
    if (!op) {
        throw std::invalid_argument("'" + name + "' is no EOfferEqualityOperator member");
    }
    return *op;
}

// Compares the exact runtime classes, which is what makes the static_cast valid; another class
// gives null. Every Equals below must test that null before it reads a field.
template <class T>
const T* SameClass(const BaseOfferTrackerConfig& other) {
    return typeid(other) == typeid(T) ? static_cast<const T*>(&other) : nullptr;
}

}  // namespace

void OfferTargetCurrencyAmountConfig::SetEnumAction(const std::string& name) {
    _equalityOperator = ParseOperatorOrThrow(name);
}

bool OfferTargetCurrencyAmountConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetCurrencyAmountConfig>(other);
    return same != nullptr && same->_currencyId == _currencyId && same->_amount == _amount &&
           same->_equalityOperator == _equalityOperator;
}

bool OfferTargetForcedAdsConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetForcedAdsConfig>(other);
    return same != nullptr && same->_status == _status;
}

void OfferTargetMainLevelConfig::SetEnumAction(const std::string& name) {
    _equalityOperator = ParseOperatorOrThrow(name);
}

bool OfferTargetMainLevelConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetMainLevelConfig>(other);
    return same != nullptr && same->_fromLevel == _fromLevel && same->_equalityOperator == _equalityOperator;
}

// Parses on each call and keeps no result, so a later SetVersion takes effect at once. A default
// config has no version text set, so set one before asking for the version.
Dravik::AppInfo::AppVersion OfferTargetMinClientVersionConfig::MinVersion() const {
    Dravik::AppInfo::AppVersion version;
    if (!Dravik::AppInfo::AppVersion::TryParse(_minVersion, version)) {
        throw std::invalid_argument("MinVersion: '" + _minVersion + "' is not a version");
    }
    return version;
}

bool OfferTargetMinClientVersionConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetMinClientVersionConfig>(other);
    // Compares the stored texts, not the parsed versions, so two spellings that differ in a single
    // character are unequal.
    return same != nullptr && same->_minVersion == _minVersion;
}

bool OfferTargetPayerStatusConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetPayerStatusConfig>(other);
    return same != nullptr && same->_isPayer == _isPayer;
}

bool OfferTargetAlbumActiveConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTargetAlbumActiveConfig>(other);
    return same != nullptr && same->_status == _status;
}

bool OfferTargetSkinPayoutNotObtainedConfig::Equals(const BaseOfferTrackerConfig& other) const {
    // There are no fields to compare, so having the same class is enough.
    return SameClass<OfferTargetSkinPayoutNotObtainedConfig>(other) != nullptr;
}

}  // namespace brevok::OfferSystem
