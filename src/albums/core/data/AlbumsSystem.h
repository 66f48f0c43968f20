// The albums' start and end: at start-up it loads the current album when the feature is on, then is
// initialised (Initialized raised in every case); at shutdown it writes the album once more when the
// feature is on. The feature switch is read anew at every IsEnabled. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;

class AlbumsSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const AlbumsConfigProvider&, AlbumsCurrentRuntimeDataController&>;
    AlbumsSystem(const AlbumsConfigProvider& configProvider, AlbumsCurrentRuntimeDataController& runtimeData)
        : _configProvider(configProvider), _runtimeDataController(runtimeData) {}
    AlbumsSystem(const AlbumsSystem&) = delete;
    AlbumsSystem& operator=(const AlbumsSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsEnabled() const;

    platform::Event<> Initialized;

private:
    const AlbumsConfigProvider& _configProvider;
    AlbumsCurrentRuntimeDataController& _runtimeDataController;
    bool _isInitialized = false;
};

}  // namespace brevok::App::Albums
