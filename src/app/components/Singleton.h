// A component type of which one instance is meant to exist; later ones remove themselves.
//
// When a T wakes (Awake) while another live T is the Instance, it logs an error and destroys
// itself (the component, not its object). Otherwise it becomes the Instance; with
// dontDestroyOnLoad set, its root object moves to the persistent scene so it survives scene
// unloads (a warning first when it is not a root itself). Instance is null once that component
// is destroyed, so a later T takes over. Derived types that need Awake call Singleton's first
// and go on only while IsInstance(). Main thread only.
#pragma once

#include <fmt/format.h>

#include "app/components/TypeNames.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace app {

template <class T>
class Singleton : public platform::Component {
public:
    // The live instance, or null.
    [[nodiscard]] static T* Instance() { return InstanceRef().Get(); }

    // Authored: keep the object across scene unloads (default false).
    void SetDontDestroyOnLoad(bool dontDestroyOnLoad) { _isDontDestroyOnLoad = dontDestroyOnLoad; }
    // True when this component is the Instance.
    [[nodiscard]] bool IsInstance() const { return Instance() == this; }

protected:
    Singleton() = default;

    void Awake() override {
        if (InstanceRef().Get() != nullptr) {
            platform::Log::Error("Singleton", "Awake",
                                 fmt::format("[{0}] Instance already exist. This one will be destroyed",
                                             detail::FullTypeName(typeid(T))));
            platform::Destroy(*this);
            return;
        }
        InstanceRef() = platform::Ref<T>(static_cast<T*>(this));
        if (_isDontDestroyOnLoad) {
            platform::GameObject* root = &GetGameObject();
            if (root->Parent() != nullptr) {
                platform::Log::Warning(
                    "Singleton", "Awake",
                    fmt::format("[{0}] This singleton is not in the root and marked as DontDestroyOnLoad. It "
                                "may cause some "
                                "troubles.",
                                detail::FullTypeName(typeid(T))));
                while (root->Parent() != nullptr) {
                    root = root->Parent();
                }
            }
            GetScene().Manager().MoveToPersistent(*root);
        }
    }

private:
    static platform::Ref<T>& InstanceRef() {
        static platform::Ref<T> instance;
        return instance;
    }

    bool _isDontDestroyOnLoad = false;
};

}  // namespace app
