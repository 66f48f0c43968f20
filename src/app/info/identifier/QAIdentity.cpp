/*
 * Reads the tester setting on first use and then serves the flag and its text from the kept pair,
 * so a setting changed later is not noticed by these readers.
 */
#include "app/info/identifier/QAIdentity.h"

namespace Dravik::AppInfo {

bool QAIdentity::ResolveIsTester() const {
    // Any non-zero number counts as yes, 2 or -1 included.
    return _store.GetInt(TesterSettingKey, 0) != 0;
}

void QAIdentity::EnsureInitialized() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _isTesterValue = ResolveIsTester();
    _isTesterStringValue = _isTesterValue ? "true" : "false";
}

bool QAIdentity::IsTester() {
    EnsureInitialized();
    return _isTesterValue;
}

const std::string& QAIdentity::IsTesterString() {
    EnsureInitialized();
    return _isTesterStringValue;
}

std::map<std::string, std::string> QAIdentity::ApplyToParameters(
    std::map<std::string, std::string> parameters) {
    parameters[std::string(IsTesterKey)] = IsTesterString();
    return parameters;
}

std::map<std::string, std::any> QAIdentity::ApplyToParameters(std::map<std::string, std::any> parameters) {
    // Stored as std::string, so an any_cast to bool would fail.
    parameters[std::string(IsTesterKey)] = IsTesterString();
    return parameters;
}

}  // namespace Dravik::AppInfo
