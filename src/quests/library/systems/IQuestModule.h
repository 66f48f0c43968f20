// A quest service that takes part in a collection's activation, after every initializable module.
#pragma once

#include <string>

namespace Dravik::Quests {

class IQuestModule {
public:
    virtual ~IQuestModule() = default;
    virtual void Activate(const std::string& collectionId) = 0;
    virtual void Deactivate(const std::string& collectionId) = 0;
};

}  // namespace Dravik::Quests
