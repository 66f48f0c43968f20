// How the game opens and closes its quests popup.
#pragma once

#include <string>

namespace Dravik::Quests {

class IQuestViewController {
public:
    virtual ~IQuestViewController() = default;
    // Shows the popup on the panel of the collection; an empty id picks the default panel.
    virtual void Show(const std::string& collectionId) = 0;
    // Hides the shown popup; nothing when none is shown.
    virtual void Hide() = 0;
};

}  // namespace Dravik::Quests
