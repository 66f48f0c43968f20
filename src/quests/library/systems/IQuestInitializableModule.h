// A quest service that prepares for a collection before any module activates it.
#pragma once

#include <string>

namespace Dravik::Quests {

class IQuestInitializableModule {
public:
    virtual ~IQuestInitializableModule() = default;
    virtual void InitializeSystem(const std::string& collectionId) = 0;
};

}  // namespace Dravik::Quests
