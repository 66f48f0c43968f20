// Turns perk rows into world positions under the list's current scroll state, so decorations
// outside the cells (connection lines, the background) can follow the rows. It follows the scroll
// view's moves: each one updates the scroll position, raises ScrollerIndexChanged when the lowest
// row on screen changed (it starts at 0) and then ScrollerValueChanged. A row's position is the
// lower edge of its cell. The scroll view attaches itself when it is injected. One per app; main
// thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/scene/Ref.h"

namespace brevok::CoreUpgrades::Perks {

class UIPerksScrollView;

class PerkGroupsPositionProvider final : public platform::di::IDisposable {
public:
    PerkGroupsPositionProvider() = default;
    PerkGroupsPositionProvider(const PerkGroupsPositionProvider&) = delete;
    PerkGroupsPositionProvider& operator=(const PerkGroupsPositionProvider&) = delete;

    void Dispose() override;

    void Attach(UIPerksScrollView& view);
    void Detach(const UIPerksScrollView& view);

    // The world y of row's lower cell edge; 0 without a view.
    [[nodiscard]] float GetPositionAtIndex(int row) const;
    // The lowest row on screen (0 when the room below row 0 shows).
    [[nodiscard]] int GetFirstIndexOnScreen() const;
    [[nodiscard]] int CellsOnScreen() const;
    // Items from the top end to the top of the viewport.
    [[nodiscard]] float ScrollPosition() const { return _scrollPosition; }

    platform::Event<> ScrollerValueChanged;
    platform::Event<int> ScrollerIndexChanged;

private:
    void OnScrollerValueChanged(float value);

    // A view destroyed without detaching reads as none.
    platform::Ref<UIPerksScrollView> _view;
    platform::SubscriptionId _valueSubscription = 0;
    float _scrollPosition = 0.0f;
    int _lastScrollerIndex = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
