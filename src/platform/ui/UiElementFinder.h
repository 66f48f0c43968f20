// UiElementFinder: finds a UI element by its path in the canvas trees, for
// input scripts that press, release and tap by name.
//
// A path is names joined by '/', starting at a canvas root's object name:
// "MenuCanvas/WINScreen/continue/button". Canvases are searched front-most
// first and, where siblings share a name, the later (drawn on top) first; the
// first match that is ready wins. An element is ready when it is active, no
// view above it (or on it) is hidden or mid-animation, its canvas groups let
// it be seen and used, its button (if any) is interactable, its centre is on
// the screen, and a press at its centre would reach it rather than whatever
// covers it. The system must outlive the finder. Main thread only.
#pragma once

#include <string_view>

#include "platform/input/InputTarget.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class UiElementFinder final : public IInputTargetFinder {
public:
    explicit UiElementFinder(UiSystem& system) : _system(system) {}

    [[nodiscard]] InputTargetLookup Find(std::string_view path) const override;
    // The element at path as Find would choose it (ready or not), or null.
    [[nodiscard]] GameObject* FindObject(std::string_view path) const;

private:
    [[nodiscard]] InputTargetLookup Check(GameObject& node) const;

    UiSystem& _system;
};

}  // namespace platform
