// The base of one-shot UI effects that the effects player spawns from a pool: whoever spawns one
// sets Completed, and the concrete effect calls it when it has ended.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
}

namespace brevok::Menu {

class UIBaseFXEntity : public platform::Component {
public:
    std::function<void()> Completed;

    void Setup(std::function<void()> completed) { Completed = std::move(completed); }
    // Takes that rect's size delta as its own.
    void SetSize(const platform::RectTransform& rectTransform);

protected:
    void Awake() override;
    // Calls Completed once per spawn; the entity may be back in the pool when it returns.
    void InvokeCompleted();

    platform::RectTransform* _rectTransform = nullptr;
};

}  // namespace brevok::Menu
