// Drives one offer through its ten states; the current state's id is saved under
// "offer.<id>.state_machine" at every entry, so the offer resumes where it was next session.
// Entering a state leaves the current one, saves, raises StateChanged and, when no listener moved
// the machine on, starts the state's work, so a chain of immediate transitions happens within
// the call that started it. Owned by the offer's lifecycle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "offers/system/states/BaseOfferSystemState.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::OfferSystem {

class OfferSystemStateMachine {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit OfferSystemStateMachine(platform::di::Container& container) : _container(container) {}
    ~OfferSystemStateMachine();
    OfferSystemStateMachine(const OfferSystemStateMachine&) = delete;
    OfferSystemStateMachine& operator=(const OfferSystemStateMachine&) = delete;

    // Makes the ten states through the container in table order and hands each the machine,
    // the definition, the tracker controller and the lifecycle token.
    void Setup(OfferDefinition& definition, IOfferTrackerController& trackerController,
               platform::CancellationToken lifecycleToken);

    // Null before the first entry.
    [[nodiscard]] BaseOfferSystemState* CurrentState() const { return _currentState; }
    [[nodiscard]] const std::vector<std::unique_ptr<BaseOfferSystemState>>& States() const { return _states; }
    // The current state's id; "" before the first entry.
    [[nodiscard]] std::string_view CurrentStateId() const;

    // Does nothing when the current state is a T.
    template <class T>
    void Enter() {
        if (IsInState<T>()) {
            return;
        }
        EnterState(FindState(typeid(T)));
    }
    template <class T>
    [[nodiscard]] bool IsInState() const {
        return _currentState != nullptr && typeid(*_currentState) == typeid(T);
    }
    // Enters purchased for a registered purchase of the offer. When a listener stopped the machine
    // on that entry (its lifecycle ends with this purchase: a bought non-consumable, a repeat type
    // that ends with a purchase), the purchase was not stamped; the lifecycle no longer listens
    // then, so purchased is entered once more and the purchase is stamped and cooled down once.
    void EnterPurchased();
    // Enters the first state (table order) whose id equals stateId, also the current one.
    bool TryEnterById(std::string_view stateId);
    // Enters the saved state; false (nothing entered) for a missing or unknown id.
    bool TryRestoreFromSave();

    [[nodiscard]] std::string SaveKey() const;

    platform::Event<> StateChanged;

private:
    BaseOfferSystemState& FindState(std::type_index type) const;
    void EnterState(BaseOfferSystemState& state);
    template <class T>
    void AddState();

    platform::di::Container& _container;
    std::vector<std::unique_ptr<BaseOfferSystemState>> _states;
    OfferDefinition* _definition = nullptr;
    BaseOfferSystemState* _currentState = nullptr;
};

}  // namespace brevok::OfferSystem
