// Builds the session's offers: one definition per active config (loaded, saved times ahead of
// the clock brought back to now), one lifecycle per definition, then runs them.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {

class OfferDefinitionsCollection;
class OfferLifecycleCollection;
class OfferLifecycleFactory;
class OffersRepository;
class OffersSettingsStore;

class OffersOrchestrator final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<OffersRepository&, OfferLifecycleFactory&,
                                        OfferDefinitionsCollection&, OfferLifecycleCollection&,
                                        OffersSettingsStore&, Dravik::AppInfo::IDateTimeProvider&>;
    OffersOrchestrator(OffersRepository& repository, OfferLifecycleFactory& lifecycleFactory,
                       OfferDefinitionsCollection& definitions, OfferLifecycleCollection& lifecycles,
                       OffersSettingsStore& store, Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _repository(repository),
          _lifecycleFactory(lifecycleFactory),
          _definitions(definitions),
          _lifecycles(lifecycles),
          _store(store),
          _dateTimeProvider(dateTimeProvider) {}
    OffersOrchestrator(const OffersOrchestrator&) = delete;
    OffersOrchestrator& operator=(const OffersOrchestrator&) = delete;

    // Ends every offer's waits without changing its saved state.
    void Dispose() override;

    // Creates the definitions and lifecycles, then runs every lifecycle in order.
    void StartOffersProcessing();
    // Creates the definitions and lifecycles without running them.
    void Setup();
    // Stops every lifecycle, then clears both collections.
    void StopOffersProcessing();

private:
    void CreateDefinitions();
    void CreateLifecycles();

    OffersRepository& _repository;
    OfferLifecycleFactory& _lifecycleFactory;
    OfferDefinitionsCollection& _definitions;
    OfferLifecycleCollection& _lifecycles;
    OffersSettingsStore& _store;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
