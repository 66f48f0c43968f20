#pragma once
namespace platform::di {
class Container;
class IInitializable;
class ITickable;
class IFixedTickable;
class ILateTickable;
class IDisposable;
class IInstaller;
}  // namespace platform::di
