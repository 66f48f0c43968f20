// A back end that attaches named user properties to the user.
#pragma once

#include <cstdint>
#include <string_view>

namespace Dravik::Analytics {

class IUserPropertiesWrapper {
public:
    virtual ~IUserPropertiesWrapper() = default;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Set(std::string_view key, std::int32_t value) = 0;
    virtual void Set(std::string_view key, bool value) = 0;
    virtual void Unset(std::string_view key) = 0;
};

}  // namespace Dravik::Analytics
