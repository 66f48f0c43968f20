// A widget of one quest panel (the quest list, the trophy bar, the road's markers, the points
// text). Widgets live in a panel's content template, which the panel's UIQuestPanelObjectInstaller
// instantiates through the panel's own container; that container holds the panel's
// QuestPanelCollectionIdContainer, so a widget's Construct may ask for it. The panel activates its
// widgets in template order when it is shown and deactivates them when it is hidden; a widget is
// shown only between the two calls.
#pragma once

#include "platform/scene/Component.h"

namespace Dravik::Quests {

class UIBaseQuestPanelWidget : public platform::Component {
public:
    // The panel was shown: build the view from the collection's current state.
    virtual void Activate() = 0;
    // The panel was hidden: drop subscriptions and return pooled objects.
    virtual void Deactivate() = 0;
};

}  // namespace Dravik::Quests
