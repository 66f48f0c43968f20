/*
 * Keeps a map from offer id to button in step with the registry of the attached offer system. Two
 * sets of subscriptions do this: the slot's last as long as this component, while the registry's
 * are renewed on every attach and dropped on every detach. Both the initial listing and later
 * additions go through OnOfferAdded, which makes at most one live button per offer.
 */
#include "offers/ui/UIOfferButtonsPresenter.h"

#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/ui/OfferButtonFactory.h"
#include "offers/ui/OfferButtonsSlot.h"
#include "offers/ui/UIOfferButton.h"
#include "platform/scene/GameObject.h"

namespace brevok::OfferSystem::UI {

namespace {

constexpr std::string_view ButtonModelPlacement = "menu_view";

}  // namespace

void UIOfferButtonsPresenter::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferButtonsPresenter>(registry, "UIOfferButtonsPresenter");
}

// Clearing first lets a second Construct move to another slot without still hearing the old one. A
// slot that is already attached is handled here at once, without waiting for its event.
void UIOfferButtonsPresenter::Construct(OfferButtonsSlot& slot) {
    _slotSubscriptions.Clear();
    _slot = &slot;
    _slotSubscriptions.Add(slot.Attached, [this] { OnAttached(); });
    _slotSubscriptions.Add(slot.Detaching, [this] { OnDetaching(); });
    if (slot.IsAttached()) {
        OnAttached();
    }
}

UIOfferButton* UIOfferButtonsPresenter::FindButton(std::string_view offerId) const {
    const auto it = _buttons.find(offerId);
    return it != _buttons.end() ? it->second.Get() : nullptr;
}

// Reads the slot's current content, so it must run only while the slot is attached. Clearing the
// old subscriptions keeps a repeated attach from handling each offer twice.
void UIOfferButtonsPresenter::OnAttached() {
    OfferButtonsDisplayRegistry* registry = _slot->Current().Registry;
    _registrySubscriptions.Clear();
    _registrySubscriptions.Add(registry->OfferAdded, [this](OfferDefinition& definition) { OnOfferAdded(definition); });
    _registrySubscriptions.Add(registry->OfferRemoved,
                               [this](OfferDefinition& definition) { OnOfferRemoved(definition); });
    // Offers listed before the menu or the offer system came (restored in shown) get theirs now.
    for (const auto& [id, definition] : registry->Offers()) {
        OnOfferAdded(*definition);
    }
}

void UIOfferButtonsPresenter::OnDetaching() {
    _registrySubscriptions.Clear();
    // The buttons were made from the offer system that goes.
    DestroyButtons();
}

// The check looks for a live button, not just a map entry: if the button's object was destroyed
// elsewhere, its stale entry does not stop a new one from being made. When the model or the button
// can't be created, the map is left unchanged.
void UIOfferButtonsPresenter::OnOfferAdded(OfferDefinition& definition) {
    if (_slot == nullptr || !_slot->IsAttached() || FindButton(definition.Id()) != nullptr) {
        return;
    }
    OfferUIModel model;
    if (!_slot->Current().Models->TryCreate(definition, ButtonModelPlacement, model)) {
        return;
    }
    if (UIOfferButton* button = _slot->Current().Buttons->Create(model, GetGameObject())) {
        // Indexing overwrites a stale reference left under the same id, where an insert would keep
        // the old one.
        _buttons[definition.Id()] = platform::Ref<UIOfferButton>(button);
    }
}

void UIOfferButtonsPresenter::OnOfferRemoved(OfferDefinition& definition) {
    const auto it = _buttons.find(definition.Id());
    if (it == _buttons.end()) {
        return;
    }
    // The pointer is read before the erase, which invalidates the iterator, and the entry is gone
    // before the object is destroyed.
    UIOfferButton* button = it->second.Get();
    _buttons.erase(it);
    if (button != nullptr) {
        platform::Destroy(button->GetGameObject());
    }
}

void UIOfferButtonsPresenter::DestroyButtons() {
    for (auto& [id, button] : _buttons) {
        if (UIOfferButton* alive = button.Get()) {
            platform::Destroy(alive->GetGameObject());
        }
    }
    _buttons.clear();
}

// Drops only the subscriptions and the slot; the buttons are not destroyed one by one here, as
// they sit under this component's object.
void UIOfferButtonsPresenter::OnDestroy() {
    _registrySubscriptions.Clear();
    _slotSubscriptions.Clear();
    _slot = nullptr;
}

}  // namespace brevok::OfferSystem::UI
