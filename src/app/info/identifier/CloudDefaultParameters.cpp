/*
 * Passes default event parameters to an optional provider as two parallel arrays. ApplyQAIdentity
 * goes through SetDefaultEventParameters, which hands null or empty input on to
 * ClearDefaultParameters.
 */
#include "app/info/identifier/CloudDefaultParameters.h"

#include <vector>

#include "app/info/identifier/QAIdentity.h"

namespace Vexmar::QATools::CloudBridge {

void CloudDefaultParameters::SetDefaultEventParameters(const std::map<std::string, std::string>* parameters) {
    if (parameters == nullptr || parameters->empty()) {
        ClearDefaultParameters();
        return;
    }
    if (_provider == nullptr) {
        return;
    }
    std::vector<std::string> keys;
    std::vector<std::string> values;
    keys.reserve(parameters->size());
    values.reserve(parameters->size());
    // One pass fills both arrays, so equal indexes belong together: {"a": "1", "b": "2"} becomes
    // ["a", "b"] and ["1", "2"].
    for (const auto& [key, value] : *parameters) {
        keys.push_back(key);
        values.push_back(value);
    }
    _provider->SetDefaultEventParameters(keys, values);
}

void CloudDefaultParameters::ClearDefaultParameters() {
    if (_provider != nullptr) {
        _provider->ClearDefaultParameters();
    }
}

void CloudDefaultParameters::ApplyQAIdentity(Dravik::AppInfo::QAIdentity& identity) {
    // Holds one entry, so the call below sets and does not clear; reading the text may resolve the
    // flag for the first time.
    const std::map<std::string, std::string> parameters{
        {std::string(Dravik::AppInfo::QAIdentity::IsTesterKey), identity.IsTesterString()}};
    SetDefaultEventParameters(&parameters);
}

}  // namespace Vexmar::QATools::CloudBridge
