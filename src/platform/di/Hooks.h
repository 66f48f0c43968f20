// The container's hooks. A service takes part in a hook by deriving from its
// interface and being bound to its interfaces (BindInterfacesTo or
// BindInterfacesAndSelfTo): Initialize runs once when the container starts,
// the tick hooks run every frame in their loop phase, Dispose runs when the
// container is disposed. Lower execution orders run first in every hook;
// within one order Dispose runs in reverse order of creation (Container.h).
#pragma once

namespace platform::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform::di
