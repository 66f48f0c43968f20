// Forward declarations of the jobs module's types (see Jobs.h).
#pragma once
namespace platform {
template <class... Components>
class SoaBuffer;
}  // namespace platform
