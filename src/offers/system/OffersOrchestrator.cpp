/*
 * Turns the repository's active configs into definitions and lifecycles, runs them and takes them
 * down again. Both collections are injected, so other holders see what is built here. Definitions
 * come first because each lifecycle is created from one.
 */
#include "offers/system/OffersOrchestrator.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferLifecycleCollection.h"
#include "offers/system/OfferLifecycleFactory.h"
#include "offers/system/OffersRepository.h"
#include "offers/system/OffersSettingsStore.h"

namespace brevok::OfferSystem {

// Unlike StopOffersProcessing, this leaves both collections filled.
void OffersOrchestrator::Dispose() {
    for (const auto& lifecycle : _lifecycles.OfferLifecycles()) {
        lifecycle->CancelWork();
    }
}

void OffersOrchestrator::StartOffersProcessing() {
    Setup();
    for (const auto& lifecycle : _lifecycles.OfferLifecycles()) {
        lifecycle->TryRun();
    }
}

// StartOffersProcessing calls this itself. CreateLifecycles adds without clearing, so lifecycles
// from an earlier setup should be removed through StopOffersProcessing first.
void OffersOrchestrator::Setup() {
    CreateDefinitions();
    CreateLifecycles();
}

void OffersOrchestrator::StopOffersProcessing() {
    for (const auto& lifecycle : _lifecycles.OfferLifecycles()) {
        lifecycle->Stop();
    }
    // Lifecycles were created from references to the definitions, so they are cleared before the
    // definitions go.
    _lifecycles.Clear();
    _definitions.Clear();
}

void OffersOrchestrator::CreateDefinitions() {
    std::vector<std::unique_ptr<OfferDefinition>> definitions;
    // One reading of the clock serves all offers, so their saved times are clamped to the same
    // moment.
    const app::DateTime now = _dateTimeProvider.Now();
    for (const OfferConfig& config : _repository.GetAllOffers()) {
        if (!config.IsActive()) {
            continue;
        }
        auto definition = std::make_unique<OfferDefinition>(config, _store);
        // Loading comes before the clamp, which needs the saved times in place.
        definition->Load();
        // A clock set back leaves saved times ahead of now; counting from them would stretch the
        // cooldown and the display period past their length.
        definition->TimeDefinition().ClampToNow(definition->Id(), now);
        definitions.push_back(std::move(definition));
    }
    _definitions.SetCollection(std::move(definitions));
}

void OffersOrchestrator::CreateLifecycles() {
    for (const auto& definition : _definitions.OfferDefinitions()) {
        _lifecycles.Add(_lifecycleFactory.Create(*definition));
    }
}

}  // namespace brevok::OfferSystem
