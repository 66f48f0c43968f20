// Forward declarations of the async module's types (see Async.h).
#pragma once

#include <cstdint>

namespace platform {
template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;
template <class T = void>
class SharedLazyTask;
class CancellationToken;
class CancellationTokenSource;
class CancellationRegistration;
class OperationCanceledError;
class TaskScheduler;
enum class TaskStatus : std::uint8_t;
enum class DelayType : std::uint8_t;
}  // namespace platform
