#pragma once
namespace platform {
struct PathResult;
}  // namespace platform
