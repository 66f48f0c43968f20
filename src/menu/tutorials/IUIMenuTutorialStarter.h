// A starter the tutorials window of the menu queue may start: its id (its place in the menu order),
// whether it can start now and the start itself, whose callback says whether the tutorial ran.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Dravik::Tutorials {

class IUIMenuTutorialStarter {
public:
    virtual ~IUIMenuTutorialStarter() = default;
    [[nodiscard]] virtual const std::string& StarterId() const = 0;
    [[nodiscard]] virtual bool CanBeStarted(std::string_view placement) const = 0;
    virtual bool TryStart(std::string_view placement, std::function<void(bool)> completed) = 0;
};

}  // namespace Dravik::Tutorials
