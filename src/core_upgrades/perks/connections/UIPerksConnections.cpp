/*
 * Keeps pooled connection blocks matched to the rows on screen. When the scroller's first index
 * changes, missing blocks are created and then those that scrolled away go back to the pool; a
 * plain scroll move only repositions the ones held. The controller's shown event drops the whole
 * set and builds it again. _blocks and _blockFirstIndexes describe the same blocks and must be
 * changed together. Nothing is created before Construct has supplied the position provider and the
 * pool.
 */
#include "core_upgrades/perks/connections/UIPerksConnections.h"

#include <algorithm>

#include "core_upgrades/perks/connections/UIPerksConnectionController.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

constexpr int BlockRows = PerksConstants::LEVELS_WITH_BLOCKER_INTERVAL;

// The walk starts at the object's parent, so an object does not count as below itself.
bool IsBelow(const platform::GameObject& object, const platform::GameObject& ancestor) {
    for (const platform::GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// Rounds a row down to the start of its block: with six rows to a block, 8 gives 6 and -3 gives 0.
int FirstBlockStart(int first) {
    // Rows below 0 do not exist; the lowest block starts at row 0.
    return BlockRows * (std::max(first, 0) / BlockRows);
}

}  // namespace

void UIPerksConnections::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksConnections>(registry, "UIPerksConnections")
        .Field("perkConnectionTemplate", &UIPerksConnections::_perkConnectionTemplate);
}

UIPerksConnections::UIPerksConnections() = default;
// Defined here, where ObjectPool is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
UIPerksConnections::~UIPerksConnections() = default;

std::vector<int> UIPerksConnections::BlockStartsFor(int first, int cells) {
    std::vector<int> starts;
    // The upper bound is inclusive, so a block starting exactly at first + cells counts. With
    // first 4 and cells 8 the starts are 0, 6 and 12.
    for (int start = FirstBlockStart(first); start <= first + cells; start += BlockRows) {
        starts.push_back(start);
    }
    return starts;
}

bool UIPerksConnections::IsOnScreen(int start, int first, int cells) {
    // Uses the same inclusive upper edge as Create, so a block just created for a given first and
    // cells is not dropped by Remove with the same values. With six rows, block 0 stays while
    // first is 5 and goes when it is 6.
    return first < start + BlockRows && first + cells >= start;
}

void UIPerksConnections::Construct(platform::di::Container& container, platform::UiSystem& ui,
                                   PerkGroupsPositionProvider& positions, PerksController& controller) {
    _container = &container;
    _ui = &ui;
    _positions = &positions;
    _controller = &controller;
    _blocks.reserve(16);
    _blockFirstIndexes.reserve(16);
    _pool = std::make_unique<platform::ObjectPool>(
        GetGameObject().GetScene(),
        [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            // Without a parent from the pool, the new object goes under this node.
            platform::GameObject& under = parent != nullptr ? *parent : GetGameObject();
            platform::GameObject* made = _ui->Instantiate(key, under, _container);
            if (made != nullptr) {
                _made.emplace_back(*made);
            }
            return made;
        });
    // This subscription lasts until OnDestroy, not just while enabled, so the set can also be
    // rebuilt while the component is disabled.
    _shown = controller.DataUpdatedOnShown.Subscribe([this] { OnShown(); });
    // OnEnable does nothing while _positions is null, so a component enabled before Construct has
    // to start listening here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void UIPerksConnections::OnEnable() {
    // _listening keeps a second call from subscribing twice, which would overwrite the ids
    // OnDisable needs.
    if (_positions == nullptr || _listening) {
        return;
    }
    _listening = true;
    _indexChanged = _positions->ScrollerIndexChanged.Subscribe([this](int first) { OnIndexChanged(first); });
    _valueChanged = _positions->ScrollerValueChanged.Subscribe([this] { OnValueChanged(); });
}

void UIPerksConnections::OnDisable() {
    if (!_listening) {
        return;
    }
    _listening = false;
    _positions->ScrollerIndexChanged.Unsubscribe(_indexChanged);
    _positions->ScrollerValueChanged.Unsubscribe(_valueChanged);
}

// The tables hold raw block pointers, so they are emptied before any block object is destroyed.
// After that, only objects no longer under this node are destroyed by hand.
void UIPerksConnections::OnDestroy() {
    if (_controller != nullptr) {
        _controller->DataUpdatedOnShown.Unsubscribe(_shown);
    }
    _blocks.clear();
    _blockFirstIndexes.clear();
    _pool.reset();
    for (const platform::Ref<platform::GameObject>& made : _made) {
        platform::GameObject* object = made.Get();
        // Spawned blocks are below this node and go with it.
        if (object != nullptr && !object->IsDestroyed() && !IsBelow(*object, GetGameObject())) {
            platform::DestroyImmediate(*object);
        }
    }
    _made.clear();
}

UIPerksConnectionController* UIPerksConnections::FindBlock(int start) const {
    for (const auto& [first, block] : _blocks) {
        if (first == start) {
            return block;
        }
    }
    return nullptr;
}

// Can be repeated for the same row: blocks already held are skipped, not set up again.
void UIPerksConnections::Create(int first) {
    if (_pool == nullptr || _positions == nullptr) {
        return;
    }
    const int cells = _positions->CellsOnScreen();
    for (int start = FirstBlockStart(first); start <= first + cells; start += BlockRows) {
        if (FindBlock(start) != nullptr) {
            continue;
        }
        UIPerksConnectionController* block = _pool->Spawn<UIPerksConnectionController>(
            _perkConnectionTemplate, {0.0f, 0.0f}, &GetGameObject());
        // Gives up on the remaining starts too, as they would use the same template. Nothing is
        // recorded for the failed start, so the next call tries it again.
        if (block == nullptr) {
            platform::Log::Error("UIPerksConnections", "Create",
                                 GetGameObject().Path() + ": the template '" + _perkConnectionTemplate +
                                     "' made no connection block");
            return;
        }
        // Stretched over this node: segment positions are measured from its lower edge.
        platform::RectTransform& rect = platform::RectTransform::Of(block->GetGameObject());
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        block->Setup(start);
        // Placed at once: the list may not move again before the block is seen.
        block->UpdatePosition();
        _blocks.emplace_back(start, block);
        _blockFirstIndexes.push_back(start);
    }
}

void UIPerksConnections::Remove(int first) {
    const int cells = _positions != nullptr ? _positions->CellsOnScreen() : 0;
    // Runs backwards, so that erasing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(_blockFirstIndexes.size()) - 1; i >= 0; --i) {
        const int start = _blockFirstIndexes[static_cast<std::size_t>(i)];
        if (IsOnScreen(start, first, cells)) {
            continue;
        }
        const auto entry = std::find_if(_blocks.begin(), _blocks.end(),
                                        [start](const auto& block) { return block.first == start; });
        if (entry != _blocks.end()) {
            if (entry->second != nullptr) {
                _pool->Despawn(entry->second->GetGameObject());
            }
            _blocks.erase(entry);
        }
        _blockFirstIndexes.erase(_blockFirstIndexes.begin() + i);
    }
}

void UIPerksConnections::ReleaseAll() {
    for (const auto& [start, block] : _blocks) {
        if (block != nullptr && _pool != nullptr) {
            _pool->Despawn(block->GetGameObject());
        }
    }
    _blocks.clear();
    _blockFirstIndexes.clear();
}

// Everything is released first because Create skips blocks it already finds; they would otherwise
// keep the Setup from before the data update.
void UIPerksConnections::OnShown() {
    ReleaseAll();
    if (_positions != nullptr) {
        Create(_positions->GetFirstIndexOnScreen());
    }
}

// Creating comes first, so blocks leaving in this step cannot be reused for those entering it, and
// for a moment both sets are held.
void UIPerksConnections::OnIndexChanged(int first) {
    Create(first);
    Remove(first);
}

// Needs no null check: Create stores a block only after a successful spawn.
void UIPerksConnections::OnValueChanged() {
    for (const auto& [start, block] : _blocks) {
        block->UpdatePosition();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
