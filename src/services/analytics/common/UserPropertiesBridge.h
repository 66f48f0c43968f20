// Hands user properties to every registered user-properties wrapper. Wrappers register in their
// initialize hook, so a property set before a wrapper is up reaches no one and is not remembered.
// Owned by the app container; Dispose forgets every wrapper. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Hooks.h"
#include "services/analytics/common/IUserPropertiesWrapper.h"

namespace Dravik::Analytics {

class UserPropertiesBridge final : public platform::di::IDisposable {
public:
    UserPropertiesBridge() = default;
    UserPropertiesBridge(const UserPropertiesBridge&) = delete;
    UserPropertiesBridge& operator=(const UserPropertiesBridge&) = delete;

    void Dispose() override { _handlers.clear(); }

    // Each Set forwards to every wrapper in registration order; an empty key is refused with a
    // warning and reaches no wrapper.
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) {
        Set(key, std::string_view(value == nullptr ? "" : value));
    }
    void Set(std::string_view key, const std::string& value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, std::int32_t value);
    void Set(std::string_view key, bool value);
    // Forwards the key to every wrapper's Unset, unchecked.
    void Unset(std::string_view key);

    // A wrapper registered twice is called twice.
    void RegisterHandler(IUserPropertiesWrapper& handler) { _handlers.push_back(&handler); }
    // Removes one registration of the wrapper; an unknown one is ignored.
    void UnregisterHandler(IUserPropertiesWrapper& handler);

    [[nodiscard]] std::size_t HandlerCount() const { return _handlers.size(); }

private:
    static bool CheckKey(std::string_view key);

    std::vector<IUserPropertiesWrapper*> _handlers;
};

}  // namespace Dravik::Analytics
