// One frame's draw commands with the data they point into, the camera they
// were flushed with and their draw order.
//
// Filled by DrawQueue; a renderer reads one during RenderFrame. The queue keeps
// the last flushed frame until the next flush, so a screenshot can redraw it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/TextStyle.h"

namespace platform {

struct FrameCommands {
    std::vector<DrawCommand> commands;
    std::vector<StrokePoint> points;
    std::vector<CircleDraw> circles;
    std::vector<TextStyle> textStyles;
    std::string text;
    // Indices into commands, back to front: layer, then order, then submission.
    std::vector<std::uint32_t> drawOrder;
    Camera camera;
    Color clearColor = Colors::Black;

    [[nodiscard]] std::string_view TextOf(const DrawCommand& command) const {
        return std::string_view(text).substr(command.first, command.count);
    }

    // Empties every list, keeping their capacity.
    void Clear() {
        commands.clear();
        points.clear();
        circles.clear();
        textStyles.clear();
        text.clear();
        drawOrder.clear();
    }
};

}  // namespace platform
