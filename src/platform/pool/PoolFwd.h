#pragma once
namespace platform {
class IPoolable;
class ObjectPool;
}  // namespace platform
