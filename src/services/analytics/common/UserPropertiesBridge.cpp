/*
 * Fans each property call out to the registered wrappers, which the bridge points to but does not
 * own. Every call loops over its own copy of the list.
 */
#include "services/analytics/common/UserPropertiesBridge.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

bool UserPropertiesBridge::CheckKey(std::string_view key) {
    if (key.empty()) {
        platform::Log::Warning("UserPropertiesBridge", "Set", "key is null or empty");
        return false;
    }
    return true;
}

void UserPropertiesBridge::Set(std::string_view key, std::string_view value) {
    if (!CheckKey(key)) {
        return;
    }
    // Copy: a wrapper may unregister while we go through the list.
    std::vector<IUserPropertiesWrapper*> handlers = _handlers;
    // A wrapper that leaves during the loop is still called from the copy, and one that joins
    // waits for the next call.
    for (IUserPropertiesWrapper* handler : handlers) {
        handler->Set(key, value);
    }
}

void UserPropertiesBridge::Set(std::string_view key, std::int32_t value) {
    if (!CheckKey(key)) {
        return;
    }
    std::vector<IUserPropertiesWrapper*> handlers = _handlers;
    for (IUserPropertiesWrapper* handler : handlers) {
        handler->Set(key, value);
    }
}

// A string literal would convert to bool before string_view, so the const char* overload has to
// stay beside this one.
void UserPropertiesBridge::Set(std::string_view key, bool value) {
    if (!CheckKey(key)) {
        return;
    }
    std::vector<IUserPropertiesWrapper*> handlers = _handlers;
    for (IUserPropertiesWrapper* handler : handlers) {
        handler->Set(key, value);
    }
}

void UserPropertiesBridge::Unset(std::string_view key) {
    std::vector<IUserPropertiesWrapper*> handlers = _handlers;
    for (IUserPropertiesWrapper* handler : handlers) {
        handler->Unset(key);
    }
}

// With A, B, A registered, removing A leaves B, A, so a wrapper registered twice has to unregister
// twice.
void UserPropertiesBridge::UnregisterHandler(IUserPropertiesWrapper& handler) {
    auto found = std::find(_handlers.begin(), _handlers.end(), &handler);
    if (found != _handlers.end()) {
        _handlers.erase(found);
    }
}

}  // namespace Dravik::Analytics
