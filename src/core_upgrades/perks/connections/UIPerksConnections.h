// The connection blocks of one block template behind the perk cells: a block of six rows is taken
// from the object pool for every block at least partly on screen, spawned under this node, and given
// back once it scrolled away. The set is rebuilt when the screen shows and kept in step with the
// lowest row on screen while scrolling; a new block is placed when it is spawned and every scroll
// move places them all. The blocks' table keeps room for the blocks of a screen, so scrolling
// allocates nothing once the pool holds them. Template field: "perkConnectionTemplate" (a template
// key).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class ObjectPool;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerkGroupsPositionProvider;
class PerksController;
class UIPerksConnectionController;

class UIPerksConnections final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIPerksConnections();
    ~UIPerksConnections() override;

    void Construct(platform::di::Container& container, platform::UiSystem& ui,
                   PerkGroupsPositionProvider& positions, PerksController& controller);

    // The first rows of the blocks a screen with lowest row first and cells rows shows, in order.
    [[nodiscard]] static std::vector<int> BlockStartsFor(int first, int cells);
    // Whether the block starting at start is still at least partly on such a screen.
    [[nodiscard]] static bool IsOnScreen(int start, int first, int cells);

    // The first rows of the spawned blocks, in creation order.
    [[nodiscard]] const std::vector<int>& BlockFirstIndexes() const { return _blockFirstIndexes; }
    // The block starting at start; null when none is spawned.
    [[nodiscard]] UIPerksConnectionController* FindBlock(int start) const;

    std::string _perkConnectionTemplate;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Create(int first);
    void Remove(int first);
    void ReleaseAll();
    void OnShown();
    void OnIndexChanged(int first);
    void OnValueChanged();

    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    PerkGroupsPositionProvider* _positions = nullptr;
    PerksController* _controller = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    // Every block object made, so that the free ones go with this component: their containers
    // hold subscriptions to the screen's services.
    std::vector<platform::Ref<platform::GameObject>> _made;
    std::vector<std::pair<int, UIPerksConnectionController*>> _blocks;
    std::vector<int> _blockFirstIndexes;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _indexChanged = 0;
    platform::SubscriptionId _valueChanged = 0;
    bool _listening = false;
};

}  // namespace brevok::CoreUpgrades::Perks
