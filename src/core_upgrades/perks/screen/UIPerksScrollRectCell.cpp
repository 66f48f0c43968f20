/*
 * Collects the cell contents from the template's nodes once, in Awake, then passes every row it is
 * given to them. Rows given before Awake reach no content, because the list is still empty.
 */
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"

#include "core_upgrades/perks/cells/UIBasePerksCellContent.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksScrollRectCell::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPerksScrollRectCell>("UIPerksScrollRectCell")
        .Field("perkItems", &UIPerksScrollRectCell::_perkItems);
}

void UIPerksScrollRectCell::Awake() {
    // Starting from empty keeps a repeated Awake from listing a content twice.
    _contents.clear();
    for (const platform::Ref<platform::GameObject>& item : _perkItems) {
        platform::GameObject* object = item.Get();
        UIBasePerksCellContent* content =
            object != nullptr ? object->GetComponent<UIBasePerksCellContent>() : nullptr;
        // Covers both an empty reference and a node without a content. The rest keep their
        // template order.
        if (content == nullptr) {
            platform::Log::Warning("UIPerksScrollRectCell", "Awake",
                                   GetGameObject().Path() + ": a perk item has no cell content; skipped");
            continue;
        }
        // A plain pointer is cached, so the content must live as long as the cell uses it.
        _contents.push_back(content);
    }
}

void UIPerksScrollRectCell::UpdateContent(const PerksGroupData& row) {
    for (UIBasePerksCellContent* content : _contents) {
        content->UpdateContent(row);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
