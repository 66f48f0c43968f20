/*
 * Spreads the stickers of one set over a fixed row of slots given by the template, matching them
 * by index, and passes slot taps on through CardClicked. Taps are forwarded only between OnEnable
 * and OnDisable, while SetData works at any time.
 */
#include "albums/ui/sets/UIStickersSetCollection.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/data/StickersSetRuntimeData.h"
#include "albums/ui/stickers/UIStickerCardSlot.h"

namespace brevok::App::Albums::UI {

void UIStickersSetCollection::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetCollection>(registry, "UIStickersSetCollection")
        .Field("cardSlots", &UIStickersSetCollection::_cardSlots);
}

void UIStickersSetCollection::SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data) {
    const auto& stickers = data.Stickers();
    for (std::size_t i = 0; i < _cardSlots.size(); ++i) {
        UIStickerCardSlot* slot = _cardSlots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // With 9 slots and 7 stickers, slots 0 to 6 are filled and 7 and 8 cleared; stickers
        // beyond the last slot are not shown. A null slot still uses up its index, so its sticker
        // is skipped, not shifted.
        if (i < stickers.size()) {
            slot->SetData(config.GetStickerConfig(stickers[i].Id), stickers[i]);
        } else {
            slot->ClearData();
        }
    }
}

void UIStickersSetCollection::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    for (auto& ref : _cardSlots) {
        if (UIStickerCardSlot* slot = ref.Get()) {
            _subscriptions.emplace_back(ref, slot->Clicked.Subscribe([this](UIStickerCardSlot& clicked) {
                CardClicked.Invoke(clicked);
            }));
        }
    }
}

void UIStickersSetCollection::OnDisable() {
    // Each id was stored with its slot's Ref, so a slot destroyed since OnEnable is passed over.
    // Emptying the list is what allows the next OnEnable to subscribe.
    for (auto& [ref, id] : _subscriptions) {
        if (UIStickerCardSlot* slot = ref.Get()) {
            slot->Clicked.Unsubscribe(id);
        }
    }
    _subscriptions.clear();
}

}  // namespace brevok::App::Albums::UI
