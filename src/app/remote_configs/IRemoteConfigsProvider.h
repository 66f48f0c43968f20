// The app's remote-configuration provider: brings the storages from their defaults to the saved
// copies and then to fetched values, and says when remote configuration is ready to use.
//
// InitializeAsync runs once per session (one shared task; later calls get the same task). Ready means
// the first load has ended, whether or not fetched values were applied; a cancelled load leaves it
// false. ReadyStateChanged is raised on the main thread when the flag changes (Reload drops it first).
// The provider lives as long as the container.
#pragma once

#include <functional>

#include "app/remote_configs/EStoragesState.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Quenby::RemoteConfigs {

class IRemoteConfigsProvider {
public:
    virtual ~IRemoteConfigsProvider() = default;

    // True once the first load has ended (values applied or not), until a Reload starts.
    [[nodiscard]] virtual bool IsReadyToUse() const = 0;
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
    // Deletes every saved copy; values in memory and the current state stay as they are.
    virtual void ClearSaved() = 0;
    // Drops to the defaults, reads the saved copies again and starts one more remote load; callback gets
    // its result.
    virtual void Reload(std::function<void(bool)> callback) = 0;
    // Logs every value of state, storage by storage.
    virtual void LogState(EStoragesState state) = 0;

    platform::Event<bool> ReadyStateChanged;
};

}  // namespace Quenby::RemoteConfigs
