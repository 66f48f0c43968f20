// Loads the day of daily operations at start-up and writes it once more at shutdown, both only while
// the mode is switched on; Initialized is raised after the start-up load in every case. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfigProvider;
}

namespace brevok::App::DailyOperations::Data {

class DailyOperationsCurrentRuntimeDataController;

class DailyOperationsSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Configs::DailyOperationsConfigProvider&,
                                        DailyOperationsCurrentRuntimeDataController&>;
    DailyOperationsSystem(Configs::DailyOperationsConfigProvider& configProvider,
                          DailyOperationsCurrentRuntimeDataController& runtimeData)
        : _configProvider(configProvider), _runtimeDataController(runtimeData) {}
    DailyOperationsSystem(const DailyOperationsSystem&) = delete;
    DailyOperationsSystem& operator=(const DailyOperationsSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

    platform::Event<> Initialized;

private:
    Configs::DailyOperationsConfigProvider& _configProvider;
    DailyOperationsCurrentRuntimeDataController& _runtimeDataController;
    bool _isInitialized = false;
};

}  // namespace brevok::App::DailyOperations::Data
