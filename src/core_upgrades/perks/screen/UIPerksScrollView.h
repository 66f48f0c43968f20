// The perks list on screen: the platform's recycling list over a scroll view, showing the rows of
// the perk tree list, one cell template per row, with room below the lowest row for it to reach
// the middle. A cell that takes a list position gets the row of
// that position written over one reused row, so binding allocates nothing. It forwards every move
// of the list as ScrollerValueChanged (the scroller position, 0 at the top end), and jumps or
// scrolls so that an item sits at an alignment. Template fields: "scrollView" (the ScrollView
// node), "cellTemplate" (a template key), "cellSize", "spacing". Attaches itself to the perks
// controller and the row position provider when injected and detaches when destroyed.
#pragma once

#include <string>

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class ComponentRegistry;
class RecyclingList;
class RectTransform;
class ScrollView;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerkGroupsPositionProvider;
class PerksController;
class PerksGroupDataPseudoInfinityList;

class UIPerksScrollView final : public platform::Component {
public:
    enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::di::Container& container, platform::UiSystem& ui, PerksController& controller,
                   PerkGroupsPositionProvider& positions);

    // Shows items (which must outlive this view); the cells on screen are bound at once.
    void SetData(const PerksGroupDataPseudoInfinityList& items);
    // Rebinds the visible cells, then moves so that item index sits at the alignment.
    void JumpToIndex(int index, Alignment alignment);
    void ScrollToIndex(int index, float duration, platform::Ease ease, Alignment alignment);
    // Items from the top end for a scroller position.
    [[nodiscard]] float ConvertToScrollViewPosition(float scrollerPosition) const;

    [[nodiscard]] float ScrollViewHalfHeight() const { return _scrollViewHalfHeight; }
    [[nodiscard]] int CellsOnScreen() const { return _cellsOnScreen; }
    // The viewport's rectangle, in which row positions are placed; null before a scroll view is set.
    [[nodiscard]] platform::RectTransform* CellContainer() const;
    [[nodiscard]] float ScrollOffset() const;
    [[nodiscard]] float CellInterval() const;
    [[nodiscard]] platform::RecyclingList* List() const { return _list.Get(); }

    platform::Event<float> ScrollerValueChanged;

    platform::Ref<platform::ScrollView> _scrollView;
    std::string _cellTemplate;
    float _cellSize = 200.0f;
    float _spacing = 0.0f;

protected:
    void OnDestroy() override;

private:
    // Makes the recycling list on first use.
    platform::RecyclingList* Initialize();
    void BindCell(int index, platform::GameObject& cell);
    [[nodiscard]] static float Normalized(Alignment alignment);

    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    PerksController* _controller = nullptr;
    PerkGroupsPositionProvider* _positions = nullptr;
    const PerksGroupDataPseudoInfinityList* _items = nullptr;
    platform::Ref<platform::RecyclingList> _list;
    platform::SubscriptionId _valueSubscription = 0;
    PerksGroupData _row;
    float _scrollViewHalfHeight = 0.0f;
    int _cellsOnScreen = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
