// Shows one set of menu parts from campaign level fromLevel on and another before it, following the
// level number while injected and enabled. Showing a set activates its objects, enables its canvases
// and sets its canvas groups' alpha to 1; hiding does the opposite (interactivity is left alone).
// Template fields: fromLevel; showFromLevel and showUpToLevel, each with objects, canvases and
// canvasGroups (node paths) as showFromLevelObjects, showFromLevelCanvases, ... .
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::UIKit {

class UIShowHideElementsByLevel final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::ILevelProvider& gameplayDataController);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInjectedEnable();
    void Apply(int level);
    void SetShown(const std::vector<std::string>& objects, const std::vector<std::string>& canvases,
                  const std::vector<std::string>& canvasGroups, bool shown);

    int _fromLevel = 1;
    std::vector<std::string> _showFromLevelObjects;
    std::vector<std::string> _showFromLevelCanvases;
    std::vector<std::string> _showFromLevelCanvasGroups;
    std::vector<std::string> _showUpToLevelObjects;
    std::vector<std::string> _showUpToLevelCanvases;
    std::vector<std::string> _showUpToLevelCanvasGroups;
    Gameplays::ILevelProvider* _gameplayDataController = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::UIKit
