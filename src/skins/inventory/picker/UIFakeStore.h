// The skins picker: one page of cards for the skins of its filter, the unlocked ones first (each
// group in the query's order), appearing one after another fillingDelay seconds apart. A tap on a
// card highlights it and, when its skin is unlocked, equips and saves it; a locked skin is only
// highlighted. Filling highlights the equipped skin's card without equipping anything. Cards come
// from the inventory's card pool and go back to it when the page is emptied. Template fields: the
// skin filter's fields (SkinFilterFields.h), elementTemplate (a template with a UIStoreElement),
// content (the cards' parent node), fillingDelay, previewer (a UIPreviewer shown the highlighted
// skin, optional). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/SkinFilterFields.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {
class BrevokSkin;
class SkinLockStateService;
class SkinsFilterService;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class InventoryItemsSpawner;
class UIPreviewer;
class UIStoreElement;

class UIFakeStore final : public platform::Component, public SkinFilterFields {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::SkinSystem::SkinSystem& skinSystem, Skins::SkinsFilterService& filters,
                   Skins::SkinLockStateService& lockState, InventoryItemsSpawner& spawner);

    // Shows the page (every index shows the same query); nothing when it is already shown.
    void OpenPage(int index, bool withoutEffect);
    void OpenLastActivePage() { OpenPage(_currentPage, true); }
    // Highlights the card; with setAsCurrent an unlocked skin is also equipped and saved.
    void SelectElement(UIStoreElement& element, bool setAsCurrent);

    [[nodiscard]] const std::vector<UIStoreElement*>& Elements() const { return _elements; }
    [[nodiscard]] UIStoreElement* SelectedInTab() const { return _selectedInTab; }
    [[nodiscard]] bool IsFilled() const { return _isFilled; }

    std::string _elementTemplate;
    platform::Ref<platform::GameObject> _content;
    float _fillingDelay = 0.1f;
    platform::Ref<UIPreviewer> _previewer;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Clear(bool destroy);
    void Fill(bool withoutEffect);

    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    Skins::SkinsFilterService* _filters = nullptr;
    Skins::SkinLockStateService* _lockState = nullptr;
    InventoryItemsSpawner* _spawner = nullptr;
    Quenby::SkinSystem::Filter _filter;
    bool _filterBuilt = false;
    int _currentPage = 0;
    UIStoreElement* _selectedInTab = nullptr;
    bool _isFilled = false;
    std::vector<UIStoreElement*> _elements;
    std::vector<platform::SubscriptionId> _elementClicks;
    std::vector<const Skins::BrevokSkin*> _skins;
};

}  // namespace brevok::Inventory
