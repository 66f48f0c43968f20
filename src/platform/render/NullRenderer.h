// The renderer of headless runs: accepts every frame, draws nothing, and
// counts what it was given so tests can check what would have been drawn.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/IRenderer.h"

namespace platform {

class NullRenderer final : public IRenderer {
public:
    // What one drawn command was, in the order it was drawn.
    struct DrawnCommand {
        DrawKind kind;
        SortingLayerId layer;
        int order;
        std::uint32_t sequence;
    };

    explicit NullRenderer(glm::ivec2 outputSize = {540, 960}) : _outputSize(outputSize) {}

    void RenderFrame(const FrameCommands& frame) override;
    [[nodiscard]] glm::ivec2 OutputSize() const override { return _outputSize; }
    void SetOutputSize(glm::ivec2 size) { _outputSize = size; }

    [[nodiscard]] std::int64_t FramesRendered() const { return _frames; }
    // Commands over every frame so far.
    [[nodiscard]] std::int64_t TotalCommands() const { return _total; }
    // Commands of one kind over every frame so far.
    [[nodiscard]] std::int64_t CommandCount(DrawKind kind) const { return _byKind[static_cast<int>(kind)]; }
    // The last frame's commands in draw order.
    [[nodiscard]] const std::vector<DrawnCommand>& LastFrame() const { return _lastFrame; }

private:
    glm::ivec2 _outputSize;
    std::int64_t _frames = 0;
    std::int64_t _total = 0;
    std::array<std::int64_t, DrawKindCount> _byKind{};
    std::vector<DrawnCommand> _lastFrame;
};

}  // namespace platform
