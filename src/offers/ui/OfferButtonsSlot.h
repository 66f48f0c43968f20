// Where the main menu's offer buttons meet the offer system. The menu's screens are made from the
// app's container, the offer system lives in the main menu scene's own container; the scene's side
// attaches its buttons registry and factories here while it exists (OfferButtonsSlotConnection),
// and the menu's UIOfferButtonsPresenter follows Attached and Detaching. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {
class OfferButtonsDisplayRegistry;
class OfferUiModelFactory;
}  // namespace brevok::OfferSystem

namespace brevok::OfferSystem::UI {

class OfferButtonFactory;

class OfferButtonsSlot {
public:
    struct AttachedSources {
        OfferButtonsDisplayRegistry* Registry = nullptr;
        OfferUiModelFactory* Models = nullptr;
        OfferButtonFactory* Buttons = nullptr;
    };

    OfferButtonsSlot() = default;
    OfferButtonsSlot(const OfferButtonsSlot&) = delete;
    OfferButtonsSlot& operator=(const OfferButtonsSlot&) = delete;

    // Replaces what is attached (Detaching first) and raises Attached.
    void Attach(OfferButtonsDisplayRegistry& registry, OfferUiModelFactory& models, OfferButtonFactory& buttons);
    // Raises Detaching and forgets the sources when registry is the attached one.
    void Detach(const OfferButtonsDisplayRegistry& registry);

    [[nodiscard]] bool IsAttached() const { return _sources.Registry != nullptr; }
    // All null while nothing is attached.
    [[nodiscard]] const AttachedSources& Current() const { return _sources; }

    platform::Event<> Attached;
    platform::Event<> Detaching;

private:
    AttachedSources _sources;
};

// The scene side: attaches the scene container's registry and factories to the app's slot from
// Initialize to Dispose. Without a slot (tests of one container) it does nothing.
class OfferButtonsSlotConnection final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<OfferButtonsDisplayRegistry&, OfferUiModelFactory&, OfferButtonFactory&,
                                        OfferButtonsSlot*>;
    OfferButtonsSlotConnection(OfferButtonsDisplayRegistry& registry, OfferUiModelFactory& models,
                               OfferButtonFactory& buttons, OfferButtonsSlot* slot)
        : _registry(registry), _models(models), _buttons(buttons), _slot(slot) {}

    void Initialize() override;
    void Dispose() override;

private:
    OfferButtonsDisplayRegistry& _registry;
    OfferUiModelFactory& _models;
    OfferButtonFactory& _buttons;
    OfferButtonsSlot* _slot;
};

}  // namespace brevok::OfferSystem::UI
