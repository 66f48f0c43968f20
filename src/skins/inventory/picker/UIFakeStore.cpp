/*
 * Turns a skin filter into a page of pooled cards and keeps the highlight, the equipped skin and
 * the previewer in step. OpenPage empties the old page, has the filter service write its matches
 * into _skins, and Fill spawns a card for each; a card's click comes back through SelectElement.
 * _elements and _elementClicks run in parallel, index for index, so they are filled and cleared
 * together. Construct has to run before a page is filled, because Fill uses the injected services
 * unchecked.
 */
#include "skins/inventory/picker/UIFakeStore.h"

#include <algorithm>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/inventory/InventoryItemsSpawner.h"
#include "skins/inventory/picker/UIPreviewer.h"
#include "skins/inventory/picker/UIStoreElement.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Inventory {

void UIFakeStore::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIFakeStore>(registry, "UIFakeStore");
    registration.Field("elementTemplate", &UIFakeStore::_elementTemplate)
        .Field("content", &UIFakeStore::_content)
        .Field("fillingDelay", &UIFakeStore::_fillingDelay)
        .Field("previewer", &UIFakeStore::_previewer);
    AddSkinFilterFields(registration);
}

void UIFakeStore::Construct(Quenby::SkinSystem::SkinSystem& skinSystem, Skins::SkinsFilterService& filters,
                            Skins::SkinLockStateService& lockState, InventoryItemsSpawner& spawner) {
    _skinSystem = &skinSystem;
    _filters = &filters;
    _lockState = &lockState;
    _spawner = &spawner;
}

void UIFakeStore::Start() {
    // Destroys whatever children the content node already holds, so the page starts from an empty
    // parent.
    Clear(true);
    // The first page after start shows without the scale-in.
    const int page = _currentPage;
    // No page counts as current until OpenPage has filled one; without a filter service this stays
    // at -1.
    _currentPage = -1;
    OpenPage(page, true);
}

// The click handlers capture this, so they are dropped before the store goes away.
void UIFakeStore::OnDestroy() {
    // The cards under the content go with it.
    for (std::size_t i = 0; i < _elements.size() && i < _elementClicks.size(); ++i) {
        _elements[i]->Clicked.Unsubscribe(_elementClicks[i]);
    }
    _elementClicks.clear();
    _elements.clear();
    _selectedInTab = nullptr;
    _isFilled = false;
}

void UIFakeStore::OpenPage(int index, bool withoutEffect) {
    // The index alone is not enough: after Clear the same page has to be able to fill again.
    if (index == _currentPage && _isFilled) {
        return;
    }
    Clear(false);
    if (_filters == nullptr) {
        return;
    }
    // The filter is built once from the template fields, so changing those fields after the first
    // page has no effect.
    if (!_filterBuilt) {
        _filter = BuildFilter(GetGameObject().Path());
        _filterBuilt = true;
    }
    _filters->GetFilteredSkins(_skins, _filter, true);
    Fill(withoutEffect);
    _currentPage = index;
}

// With the query A locked, B unlocked, C locked, D unlocked, the cards come out B, D, A, C. The
// delay grows by _fillingDelay per card, starting at one step: at 0.1 the first three wait 0.1,
// 0.2 and 0.3 seconds.
void UIFakeStore::Fill(bool withoutEffect) {
    // Unlocked first; each group keeps the query's order.
    std::stable_partition(_skins.begin(), _skins.end(),
                          [this](const Skins::BrevokSkin* skin) { return !_lockState->IsSkinLocked(*skin); });
    platform::GameObject* content = _content.Get() != nullptr ? _content.Get() : &GetGameObject();
    float delay = _fillingDelay;
    for (const Skins::BrevokSkin* skin : _skins) {
        auto* element = _spawner->Spawn<UIStoreElement>(_elementTemplate);
        if (element == nullptr) {
            break;
        }
        platform::GameObject& object = element->GetGameObject();
        object.SetParent(content, false);
        object.SetName(skin->Id());
        element->Initialize(*skin, delay, withoutEffect);
        delay += _fillingDelay;
        _elementClicks.push_back(
            element->Clicked.Subscribe([this](UIStoreElement& clicked) { SelectElement(clicked, true); }));
        _elements.push_back(element);
        // Runs after the card has joined _elements, so the status refresh in SelectElement reaches
        // it too.
        if (_skinSystem->IsSelected(*skin)) {
            SelectElement(*element, false);
        }
    }
    _isFilled = true;
}

// Tapping the highlighted card again is fine: it is deselected and selected once more, and ends
// highlighted.
void UIFakeStore::SelectElement(UIStoreElement& element, bool setAsCurrent) {
    if (_selectedInTab != nullptr) {
        _selectedInTab->Deselect();
    }
    _selectedInTab = &element;
    element.Select();
    const Skins::BrevokSkin* skin = element.Skin();
    if (skin != nullptr && setAsCurrent && !_lockState->IsSkinLocked(*skin)) {
        // The collection hands out the skin it owns for selection; the card only reads it.
        if (Quenby::SkinSystem::Skin* owned = _skinSystem->TryGetSkinById(skin->Id())) {
            _skinSystem->SelectSkin(*owned, true);
        }
    }
    // Comes after SelectSkin, so that the card losing the equipped mark and the one gaining it
    // both read the new state.
    for (UIStoreElement* shown : _elements) {
        shown->UpdateStatus();
    }
    // A locked skin is previewed as well, although it was not equipped above.
    if (UIPreviewer* previewer = _previewer.Get(); previewer != nullptr && skin != nullptr) {
        if (Quenby::SkinSystem::Skin* owned = _skinSystem->TryGetSkinById(skin->Id())) {
            previewer->UpdateContent(*owned);
        }
    }
}

void UIFakeStore::Clear(bool destroy) {
    // A pooled card can be spawned again, so its handler is removed first; otherwise one tap on
    // the reused card would also run the old subscription.
    for (std::size_t i = 0; i < _elements.size() && i < _elementClicks.size(); ++i) {
        _elements[i]->Clicked.Unsubscribe(_elementClicks[i]);
    }
    _elementClicks.clear();
    platform::GameObject* content = _content.Get();
    if (destroy && content != nullptr) {
        // Counting down keeps the remaining indexes valid if a child leaves the list as it is
        // destroyed.
        for (int i = content->ChildCount() - 1; i >= 0; --i) {
            platform::Destroy(*content->GetChild(i));
        }
    } else if (_spawner != nullptr) {
        for (UIStoreElement* element : _elements) {
            _spawner->Despawn(element->GetGameObject());
        }
    }
    _elements.clear();
    _selectedInTab = nullptr;
    _isFilled = false;
}

}  // namespace brevok::Inventory
