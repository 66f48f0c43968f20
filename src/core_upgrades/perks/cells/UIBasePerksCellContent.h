// A part of a perk cell that shows something of the row the cell holds (a type column, the
// blocker). The cell hands it every row it takes; it refreshes in place and allocates nothing
// once its texts have held such values.
#pragma once

#include "platform/scene/Component.h"

namespace brevok::CoreUpgrades::Perks {

class PerksGroupData;

class UIBasePerksCellContent : public platform::Component {
public:
    virtual void UpdateContent(const PerksGroupData& row) = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
