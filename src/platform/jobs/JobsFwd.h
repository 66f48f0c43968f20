#pragma once
namespace platform {
template <class... Components>
class SoaBuffer;
}  // namespace platform
