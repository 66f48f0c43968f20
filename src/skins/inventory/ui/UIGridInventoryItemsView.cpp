/*
 * Shows a filtered list of skins as a scrolling grid, with cards held by the rows of a recycling
 * list rather than one per skin. ShowItems fills _items and sets the row count; the list then
 * calls back to create rows and bind them, and BindRow spawns, reuses or hides the cards of that
 * row. Because a card can change skin while scrolling, the selection is remembered by skin in
 * _selectedSkin and handed back to the shared items controller when that skin is bound again.
 * Construct has to run before items are shown or hidden.
 */
#include "skins/inventory/ui/UIGridInventoryItemsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/InventoryItemsSpawner.h"
#include "skins/inventory/InventorySkinDataSorting.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"

namespace brevok::Inventory {

void UIGridInventoryItemsView::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGridInventoryItemsView>(registry, "UIGridInventoryItemsView")
        .Field("scrollView", &UIGridInventoryItemsView::_scrollView)
        .Field("cellSize", &UIGridInventoryItemsView::_cellSize)
        .Field("spacing", &UIGridInventoryItemsView::_spacing)
        .Field("scrollDuration", &UIGridInventoryItemsView::_scrollDuration);
}

// Keeps plain pointers to the services, so they must outlive the view. The other methods use them
// without a null check.
void UIGridInventoryItemsView::Construct(InventoryItemsController& itemsController,
                                         InventoryItemsSpawner& itemsSpawner,
                                         SkinPaletteProvider& paletteProvider,
                                         SkinDataProvider& skinDataProvider) {
    _itemsController = &itemsController;
    _itemsSpawner = &itemsSpawner;
    _paletteProvider = &paletteProvider;
    _skinDataProvider = &skinDataProvider;
}

void UIGridInventoryItemsView::SetScrollView(platform::ScrollView* view) {
    _scrollView = platform::Ref<platform::ScrollView>(view);
}

void UIGridInventoryItemsView::ShowItems(const Quenby::SkinSystem::Filter& filter,
                                         std::string_view cardTemplate) {
    // Releasing the old cards first matters because they may come from another template; the new
    // one is used only when a cell has no card.
    if (!_items.empty()) {
        HideItems();
    }
    _cardTemplate.assign(cardTemplate);
    _items = _itemsController->GetSkins(filter);
    // As if every equipped card were selected in turn: the last one keeps the selection.
    _selectedSkin = nullptr;
    for (const SkinData& data : _items) {
        if (data.IsCurrent && data.IsUnlocked) {
            _selectedSkin = data.Skin;
        }
    }
    // A fill takes the selection even from another grid's card.
    _selectionPending = _selectedSkin != nullptr;
    // The geometry sets the column and row counts that binding relies on, so it comes before the
    // rows are updated.
    ApplyGeometry();
    UpdateCells();
}

// Returns the cards to the spawner and empties the list, while the row objects stay in _rows for
// the next fill. The selection is dropped first, while the selected card is still in place, and
// without checking that it belongs to this grid.
void UIGridInventoryItemsView::HideItems() {
    _itemsController->UnselectCurrentActiveItem();
    for (Row& row : _rows) {
        for (Cell& cell : row.cells) {
            ReleaseCard(cell);
        }
        row.cells.clear();
    }
    _items.clear();
    _selectedSkin = nullptr;
    _selectionPending = false;
    if (platform::RecyclingList* list = List()) {
        list->SetCount(0);
        list->UpdateRows();
    }
}

void UIGridInventoryItemsView::ResetScrollPosition() {
    platform::ScrollView* view = _scrollView.Get();
    if (view == nullptr) {
        return;
    }
    // Movement left over from a fling would otherwise carry the content away from the top again.
    // The horizontal position is kept.
    view->StopMovement();
    view->SetNormalizedPosition({view->NormalizedPosition().x, TopScrollPosition});
    UpdateCells();
}

void UIGridInventoryItemsView::SetCellSize(glm::vec2 size) {
    _cellSize = size;
    ApplyGeometry();
    UpdateCells();
}

void UIGridInventoryItemsView::SetSpacing(glm::vec2 spacing) {
    _spacing = spacing;
    ApplyGeometry();
    UpdateCells();
}

// Takes a fresh snapshot of each skin and sorts again, since changed data can change the order. A
// skin may then land at another index, which the selection survives because it is held by skin and
// not by position.
void UIGridInventoryItemsView::UpdateItemsSkinData() {
    for (SkinData& data : _items) {
        if (data.Skin != nullptr) {
            data = _skinDataProvider->CreateDataFor(*data.Skin);
        }
    }
    _items = InventorySkinDataSorting::OrderByInventorySort(
        std::move(_items), [](const SkinData& data) -> const SkinData& { return data; });
    if (platform::RecyclingList* list = List()) {
        list->Refresh();
    }
}

// Finds the card now showing the skin, compared by address. A skin that is in the list but
// scrolled out of view has no bound card, so the result is false and the output argument is left
// untouched.
bool UIGridInventoryItemsView::TryGetItemBySkin(const Skins::BrevokSkin& skin,
                                                BaseUIInventoryItem*& card) const {
    for (const Row& row : _rows) {
        for (const Cell& cell : row.cells) {
            BaseUIInventoryItem* shown = cell.card.Get();
            if (shown != nullptr && cell.index >= 0 && shown->GetGameObject().ActiveInHierarchy() &&
                shown->SkinData().Skin == &skin) {
                card = shown;
                return true;
            }
        }
    }
    return false;
}

int UIGridInventoryItemsView::BoundCardCount() const {
    int count = 0;
    for (const Row& row : _rows) {
        for (const Cell& cell : row.cells) {
            const BaseUIInventoryItem* shown = cell.card.Get();
            // A cleared cell keeps its hidden card for reuse, so having a card is not enough to
            // count; the index must be valid too.
            if (shown != nullptr && cell.index >= 0 && shown->GetGameObject().ActiveInHierarchy()) {
                ++count;
            }
        }
    }
    return count;
}

void UIGridInventoryItemsView::UpdateCells() {
    if (platform::RecyclingList* list = List()) {
        list->UpdateRows();
    }
}

void UIGridInventoryItemsView::LateUpdate() {
    // The viewport may have been resized (a rotation, a new window size).
    if (!_items.empty() && ComputeColumns() != _columns) {
        ApplyGeometry();
    }
}

void UIGridInventoryItemsView::OnDestroy() {
    for (Row& row : _rows) {
        for (Cell& cell : row.cells) {
            if (BaseUIInventoryItem* card = cell.card.Get()) {
                // The handlers capture this view, so a card that outlives it must not keep them.
                card->Clicked.Unsubscribe(cell.subscriptions[0]);
                card->UpgradeClicked.Unsubscribe(cell.subscriptions[1]);
                card->RewardRequested.Unsubscribe(cell.subscriptions[2]);
                card->UnlockRequested.Unsubscribe(cell.subscriptions[3]);
            }
        }
    }
}

// Creates the recycling list on first need and returns the same one afterwards. Until there is a
// scroll view with content the result is null, which callers treat as nothing to do.
platform::RecyclingList* UIGridInventoryItemsView::List() {
    if (_list.Get() != nullptr) {
        return _list.Get();
    }
    if (_scrollView.Get() == nullptr || _scrollView->Content() == nullptr) {
        return nullptr;
    }
    platform::RecyclingList& list = GetGameObject().AddComponent<platform::RecyclingList>();
    list.SetScrollView(_scrollView.Get());
    list.Setup(
        [this](platform::RectTransform& content) -> platform::GameObject* {
            platform::GameObject& row =
                GetGameObject().GetScene().CreateObject("row", &content.GetGameObject());
            platform::RectTransform::Of(row).SetPivot({0.5f, 1.0f});
            // The row is recorded here so that BindRow can later find its cells from the object
            // alone.
            _rows.push_back(Row{platform::Ref<platform::GameObject>(row), {}});
            return &row;
        },
        [this](int index, platform::GameObject& row) { BindRow(index, row); });
    _list = platform::Ref<platform::RecyclingList>(list);
    return &list;
}

// The last column needs no spacing after it, so one spacing is added to the width before dividing.
// With cells 100 wide, spacing 10 and a viewport of 320, 330 / 110 gives 3 columns, although 3
// strides alone would take 330. The result is at least 1, which keeps the division in
// ApplyGeometry valid.
int UIGridInventoryItemsView::ComputeColumns() const {
    const platform::ScrollView* view = _scrollView.Get();
    const float stride = _cellSize.x + _spacing.x;
    if (view == nullptr || stride <= 0.0f) {
        return 1;
    }
    const float width = view->Viewport().Size().x;
    return std::max(1, static_cast<int>(std::floor((width + _spacing.x) / stride)));
}

void UIGridInventoryItemsView::ApplyGeometry() {
    platform::RecyclingList* list = List();
    if (list == nullptr) {
        return;
    }
    _columns = ComputeColumns();
    list->SetItemSize(_cellSize.y);
    list->SetSpacing(_spacing.y);
    const int count = static_cast<int>(_items.size());
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows.
    list->SetCount((count + _columns - 1) / _columns);
    for (Row& row : _rows) {
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            if (BaseUIInventoryItem* card = row.cells[column].card.Get()) {
                PlaceCard(*card, static_cast<int>(column));
            }
        }
    }
}

UIGridInventoryItemsView::Row* UIGridInventoryItemsView::FindRow(const platform::GameObject& rowObject) {
    // Rows whose object is gone are dropped before the search, so the returned pointer is not
    // shifted by the erase. It must not be kept across later changes to _rows.
    std::erase_if(_rows, [](const Row& row) { return row.object.Get() == nullptr; });
    for (Row& row : _rows) {
        if (row.object.Get() == &rowObject) {
            return &row;
        }
    }
    return nullptr;
}

void UIGridInventoryItemsView::BindRow(int rowIndex, platform::GameObject& rowObject) {
    Row* row = FindRow(rowObject);
    if (row == nullptr) {
        return;
    }
    // The controller's selection is read before any card of this row changes skin or is hidden.
    TrackSelection();
    const auto columns = static_cast<std::size_t>(_columns);
    while (row->cells.size() > columns) {
        // Clearing before releasing lets the selected skin be remembered while the card still
        // carries it.
        ClearCell(row->cells.back());
        ReleaseCard(row->cells.back());
        row->cells.pop_back();
    }
    row->cells.resize(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        Cell& cell = row->cells[column];
        // With 3 columns, row 2 and column 1 give item 7. Past the end of the items, in the last
        // row, the cell is cleared but keeps its card.
        const int index = rowIndex * _columns + static_cast<int>(column);
        if (index >= static_cast<int>(_items.size())) {
            ClearCell(cell);
            continue;
        }
        // A failed spawn leaves the cell empty, and the next bind of this row tries again.
        if (cell.card.Get() == nullptr && !SpawnCard(cell, rowObject, static_cast<int>(column))) {
            continue;
        }
        BindCell(cell, index);
    }
}

void UIGridInventoryItemsView::BindCell(Cell& cell, int index) {
    BaseUIInventoryItem& card = *cell.card.Get();
    const SkinData& data = _items[static_cast<std::size_t>(index)];
    // This has to come before Setup, which gives the card its new snapshot; afterwards the old
    // skin could no longer be read from it. A card bound again to the same skin stays selected.
    if (_itemsController->SelectedItem() == &card && card.SkinData().Skin != data.Skin) {
        // The selection stays with the skin until its card is back in view.
        _selectedSkin = card.SkinData().Skin;
        _itemsController->UnselectCurrentActiveItem();
    }
    platform::GameObject& object = card.GetGameObject();
    if (!object.ActiveSelf()) {
        object.SetActive(true);
    }
    card.Setup(data, _paletteProvider->GetColorPaletteFor(data.Skin));
    if (data.Skin != nullptr && object.Name() != data.Skin->Id()) {
        object.SetName(data.Skin->Id());
    }
    cell.index = index;
    // The skin that holds the selection is back on a card, so the controller is pointed at that
    // card. From here on a selection made in another grid is no longer ignored by TrackSelection.
    if (data.Skin != nullptr && data.Skin == _selectedSkin) {
        _itemsController->SetSelectedItem(card, false);
        _selectionPending = false;
    }
}

// Hides the card without giving it back, so that a later bind can reuse it. The index of -1 marks
// the cell as unbound for lookups and counts.
void UIGridInventoryItemsView::ClearCell(Cell& cell) {
    cell.index = -1;
    BaseUIInventoryItem* card = cell.card.Get();
    if (card == nullptr) {
        return;
    }
    if (_itemsController->SelectedItem() == card) {
        _selectedSkin = card->SkinData().Skin;
        _itemsController->UnselectCurrentActiveItem();
    }
    if (card->GetGameObject().ActiveSelf()) {
        card->GetGameObject().SetActive(false);
    }
}

// Spawns a card into the row and passes its events on as the grid's own, so listeners need not
// follow individual cards as they are recycled. The cell stays unbound until BindCell gives it an
// index.
bool UIGridInventoryItemsView::SpawnCard(Cell& cell, platform::GameObject& rowObject, int column) {
    BaseUIInventoryItem* card = _itemsSpawner->Spawn<BaseUIInventoryItem>(_cardTemplate);
    if (card == nullptr) {
        return false;
    }
    card->GetGameObject().SetParent(&rowObject, false);
    PlaceCard(*card, column);
    cell.card = platform::Ref<BaseUIInventoryItem>(*card);
    cell.index = -1;
    // The slot order is shared with ReleaseCard and OnDestroy, which unsubscribe by the same
    // numbers.
    cell.subscriptions[0] =
        card->Clicked.Subscribe([this](BaseUIInventoryItem& item) { ItemClicked.Invoke(item); });
    cell.subscriptions[1] = card->UpgradeClicked.Subscribe(
        [this](BaseUIInventoryItem& item) { ItemUpgradeClicked.Invoke(item); });
    cell.subscriptions[2] = card->RewardRequested.Subscribe(
        [this](BaseUIInventoryItem& item, app::ECostType type, std::int32_t cost) {
            ItemRewardRequested.Invoke(item, type, cost);
        });
    cell.subscriptions[3] = card->UnlockRequested.Subscribe(
        [this](BaseUIInventoryItem& item, app::ECostType type, std::int32_t cost) {
            ItemUnlockRequested.Invoke(item, type, cost);
        });
    return true;
}

// Unsubscribes before handing the card back, so that it does not carry this grid's handlers to its
// next use. A card already destroyed is skipped, and the cell is reset either way.
void UIGridInventoryItemsView::ReleaseCard(Cell& cell) {
    if (BaseUIInventoryItem* card = cell.card.Get()) {
        card->Clicked.Unsubscribe(cell.subscriptions[0]);
        card->UpgradeClicked.Unsubscribe(cell.subscriptions[1]);
        card->RewardRequested.Unsubscribe(cell.subscriptions[2]);
        card->UnlockRequested.Unsubscribe(cell.subscriptions[3]);
        _itemsSpawner->Despawn(card->GetGameObject());
    }
    cell = Cell{};
}

void UIGridInventoryItemsView::PlaceCard(BaseUIInventoryItem& card, int column) const {
    platform::RectTransform& rect = platform::RectTransform::Of(card.GetGameObject());
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(_cellSize);
    // Measured from the row's top left corner: with cells 100 wide and spacing 10, column 2 starts
    // at 220.
    rect.SetAnchoredPosition({static_cast<float>(column) * (_cellSize.x + _spacing.x), 0.0f});
}

// Brings _selectedSkin in line with the controller. No selection leaves it alone, because
// scrolling a selected card away unselects it while its skin must be remembered. A card of another
// grid clears it, so this grid does not take the selection back, unless a fresh fill is still
// waiting to select its own card.
void UIGridInventoryItemsView::TrackSelection() {
    const BaseUIInventoryItem* selected = _itemsController->SelectedItem();
    if (selected == nullptr || (_selectionPending && !Holds(*selected))) {
        return;
    }
    _selectedSkin = Holds(*selected) ? selected->SkinData().Skin : nullptr;
}

// A card belongs to this grid when its parent is a row directly under the scroll view's content,
// as SpawnCard and the row factory set it up.
bool UIGridInventoryItemsView::Holds(const BaseUIInventoryItem& card) const {
    const platform::ScrollView* view = _scrollView.Get();
    const platform::GameObject* row = card.GetGameObject().Parent();
    return view != nullptr && view->Content() != nullptr && row != nullptr &&
           row->Parent() == &view->Content()->GetGameObject();
}

}  // namespace brevok::Inventory
