#pragma once
namespace platform {
class FrameLoop;
enum class FramePhase;
}  // namespace platform
