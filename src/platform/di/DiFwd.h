#pragma once
namespace platform::di {
class Container;
class IInitializable;
class ITickable;
class IFixedTickable;
class ILateTickable;
class IDisposable;
}  // namespace platform::di
