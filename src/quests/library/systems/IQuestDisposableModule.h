// A quest service that lets go of a collection when it is deactivated.
#pragma once

#include <string>

namespace Dravik::Quests {

class IQuestDisposableModule {
public:
    virtual ~IQuestDisposableModule() = default;
    virtual void DisposeSystem(const std::string& collectionId) = 0;
};

}  // namespace Dravik::Quests
