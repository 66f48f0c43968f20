// A scrolling grid of the inventory's skin cards that keeps cards only for the cells in view: the
// skins of a fill are held as snapshots in inventory order, rows of cells are recycled as they
// scroll by (the platform's RecyclingList) and a cell's card is set up again whenever it takes
// another skin. Each card is named after the skin it shows, so a path ".../<skin id>" finds it
// while it is in view. The selection follows the skin, not the card: a selected card that scrolls
// away gives the selection up and the card that shows the skin again takes it back, without
// equipping anything. The cards come from the inventory's card pool and go back to it when the
// grid is emptied. Template fields: scrollView (the node of its ScrollView, whose content holds the
// rows), cellSize, spacing (x between columns, y between rows), scrollDuration. The column count
// is as many cells as the viewport's width holds (at least one). Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"
#include "skins/inventory/ui/IInventoryItemsView.h"
#include "skins/skin_system/Filter.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class RecyclingList;
class ScrollView;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {

class InventoryItemsController;
class InventoryItemsSpawner;
class SkinDataProvider;
class SkinPaletteProvider;

class UIGridInventoryItemsView final : public platform::Component, public IInventoryItemsView {
public:
    // The normalised vertical scroll position of the top.
    static constexpr float TopScrollPosition = 1.0f;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(InventoryItemsController& itemsController, InventoryItemsSpawner& itemsSpawner,
                   SkinPaletteProvider& paletteProvider, SkinDataProvider& skinDataProvider);

    // The scroll view whose content holds the rows, for grids built in code; set before the first fill.
    void SetScrollView(platform::ScrollView* view);
    // Fills the grid with the skins of the filter in inventory order, drawn with the card template;
    // an equipped skin's card is selected without equipping. A grid already filled is emptied first.
    void ShowItems(const Quenby::SkinSystem::Filter& filter, std::string_view cardTemplate);
    // Clears the selection and returns every card to the pool.
    void HideItems();
    // Stops the scroll and shows the top.
    void ResetScrollPosition();
    void SetCellSize(glm::vec2 size);
    void SetSpacing(glm::vec2 spacing);
    // Fresh snapshots of every skin, re-sorted; the cells in view show them at once.
    void UpdateItemsSkinData() override;
    bool TryGetItemBySkin(const Skins::BrevokSkin& skin, BaseUIInventoryItem*& card) const override;

    // The skins of the fill as last refreshed, in display order.
    [[nodiscard]] const std::vector<SkinData>& Items() const { return _items; }
    // The cards bound to a skin now (the cells in view).
    [[nodiscard]] int BoundCardCount() const;
    [[nodiscard]] int ColumnCount() const { return _columns; }
    [[nodiscard]] glm::vec2 CellSize() const { return _cellSize; }
    [[nodiscard]] glm::vec2 Spacing() const { return _spacing; }
    [[nodiscard]] float ScrollDuration() const { return _scrollDuration; }
    // Lays the cells out for the present scroll position now (the grid also does it every frame).
    void UpdateCells();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Cell {
        platform::Ref<BaseUIInventoryItem> card;
        // The index into _items shown, -1 for none.
        int index = -1;
        std::array<platform::SubscriptionId, 4> subscriptions{};
    };
    struct Row {
        platform::Ref<platform::GameObject> object;
        std::vector<Cell> cells;
    };

    platform::RecyclingList* List();
    [[nodiscard]] int ComputeColumns() const;
    void ApplyGeometry();
    void BindRow(int rowIndex, platform::GameObject& rowObject);
    void BindCell(Cell& cell, int index);
    void ClearCell(Cell& cell);
    bool SpawnCard(Cell& cell, platform::GameObject& rowObject, int column);
    void ReleaseCard(Cell& cell);
    void PlaceCard(BaseUIInventoryItem& card, int column) const;
    // Notes the skin of the selected card when it is one of this grid's.
    void TrackSelection();
    [[nodiscard]] bool Holds(const BaseUIInventoryItem& card) const;
    Row* FindRow(const platform::GameObject& rowObject);

    platform::Ref<platform::ScrollView> _scrollView;
    glm::vec2 _cellSize{200.0f, 200.0f};
    glm::vec2 _spacing{0.0f, 0.0f};
    float _scrollDuration = 0.3f;
    InventoryItemsController* _itemsController = nullptr;
    InventoryItemsSpawner* _itemsSpawner = nullptr;
    SkinPaletteProvider* _paletteProvider = nullptr;
    SkinDataProvider* _skinDataProvider = nullptr;
    platform::Ref<platform::RecyclingList> _list;
    std::vector<SkinData> _items;
    std::vector<Row> _rows;
    std::string _cardTemplate;
    // The skin whose card holds (or held, before it scrolled away) the selection.
    const Skins::BrevokSkin* _selectedSkin = nullptr;
    // A fill's equipped skin has not reached a card yet.
    bool _selectionPending = false;
    int _columns = 1;
};

}  // namespace brevok::Inventory
