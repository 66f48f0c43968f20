// A renderer draws one flushed frame of commands: the SDL renderer into a
// window or a surface, the null renderer into nothing.
//
// RenderFrame clears to the frame's clear colour and draws in drawOrder. The
// frame is only borrowed for the call. Main thread only.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct FrameCommands;

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void RenderFrame(const FrameCommands& frame) = 0;
    // Pixels of the target; world draws map through the frame's camera at this size.
    [[nodiscard]] virtual glm::ivec2 OutputSize() const = 0;
};

}  // namespace platform
