// Binds the app-configs step as itself, one instance created at once. Needs the balance-sheet pipeline.
#pragma once

namespace platform::di {
class Container;
}

namespace project::Loading {

class AppConfigsSceneAssetInstaller final {
public:
    void InstallBindings(platform::di::Container& container);
};

}  // namespace project::Loading
