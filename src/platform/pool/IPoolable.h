// IPoolable: a component that wants to know when its pooled object is taken
// from the pool (OnSpawned, after it is placed and active) and put back
// (OnDespawned, before it is deactivated). Every such component in the
// object's tree is told, in tree order.
#pragma once

namespace platform {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

}  // namespace platform
