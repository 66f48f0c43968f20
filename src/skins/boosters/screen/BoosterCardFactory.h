// Makes the revealed cards of the opening screens from one pool: a skin card or a currency card of
// the templates the booster settings name, injected once, when an instance is first made; a
// released card waits, switched off, in the pool (made when the container initialises the
// factory, or at the first card when the container had no scene objects then) for the next
// opening. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class ObjectPool;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;
class BoosterCardInfo;
class BoosterSettings;
class UIBoosterCard;

class BoosterCardFactory final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<platform::di::Container&, BoosterSettings&>;
    BoosterCardFactory(platform::di::Container& diContainer, BoosterSettings& boosterSettings);
    ~BoosterCardFactory() override;
    BoosterCardFactory(const BoosterCardFactory&) = delete;
    BoosterCardFactory& operator=(const BoosterCardFactory&) = delete;

    void Initialize() override;

    // A card set up with info under parent, active; null (logged) when its template cannot be made.
    UIBoosterCard* Create(platform::GameObject& parent, const BoosterCardInfo& info,
                          BoosterAnimatorSpeedController& speedController);
    // Parks the card, switched off, at scale 1; a card this factory did not make is refused (logged).
    void Release(UIBoosterCard& card);
    [[nodiscard]] platform::ObjectPool* Pool() const { return _pool.get(); }

private:
    void EnsurePool();
    [[nodiscard]] const std::string& TemplateFor(const BoosterCardInfo& info) const;

    platform::di::Container& _diContainer;
    BoosterSettings& _boosterSettings;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::Boosters
