/*
 * Replaces the record of the last frame with its commands in draw order, while the frame, kind and
 * total counts grow across frames.
 */
#include "platform/render/NullRenderer.h"

#include "platform/render/FrameCommands.h"

namespace platform {

void NullRenderer::RenderFrame(const FrameCommands& frame) {
    ++_frames;
    _lastFrame.clear();
    for (std::uint32_t index : frame.drawOrder) {
        const DrawCommand& command = frame.commands[index];
        _lastFrame.push_back({command.kind, command.layer, command.order, command.sequence});
        ++_byKind[static_cast<int>(command.kind)];
        ++_total;
    }
}

}  // namespace platform
