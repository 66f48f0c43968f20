// The trophy road's points as the library's analytics hear them: the points event of an active
// collection. The trophy road's points service implements it.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Dravik::Quests::Analytics {

class ITrophyRoadPointsEvents {
public:
    virtual ~ITrophyRoadPointsEvents() = default;

    // (new points, collection id) of the active collection's points holder, valid until the
    // collection is disposed; null for a collection without one.
    [[nodiscard]] virtual platform::Event<int, const std::string&>* PointsAmountChangedOf(
        const std::string& collectionId) = 0;
};

}  // namespace Dravik::Quests::Analytics
