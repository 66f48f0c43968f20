// One switch of the settings screen: where its state is kept and how it is applied. Providers hold
// no state of their own, so every instance of one provider agrees with the others.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Menu {

class ISettingProvider {
public:
    virtual ~ISettingProvider() = default;

    // Whether the device offers this setting at all.
    [[nodiscard]] virtual bool IsSupported() const = 0;
    [[nodiscard]] virtual bool GetState() const = 0;
    // Stores the state and applies it.
    virtual void SetState(bool state) = 0;

    // Raised with the new state by the providers that announce their changes.
    platform::Event<bool> StateChanged;
};

}  // namespace brevok::Menu
