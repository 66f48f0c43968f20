// One cell of the perks list: the list position it shows (set by the scroll view when the cell
// takes a row) and the cell contents inside it, which it hands each row in order. Template field:
// "perkItems" (nodes carrying a cell content, UIBasePerksCellContent).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::CoreUpgrades::Perks {

class PerksGroupData;
class UIBasePerksCellContent;

class UIPerksScrollRectCell final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The list position shown; -1 before the view gave it one.
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    // Gives row to every content of the cell, in order.
    void UpdateContent(const PerksGroupData& row);

    std::vector<platform::Ref<platform::GameObject>> _perkItems;

protected:
    void Awake() override;

private:
    std::vector<UIBasePerksCellContent*> _contents;
    int _index = -1;
};

}  // namespace brevok::CoreUpgrades::Perks
