// A pool of reward items under one row: Spawn hands out a released item when one waits, else
// instantiates the template (injected through the container when one is given); every handed-out
// item is active and placed after the ones handed out before. Despawn deactivates an item and keeps
// it for reuse; ClearUsed releases them all so that the next spawns hand them out again in the same
// order. A rebuild may instead ReleaseUsed, spawn, then DeactivateReleased: items handed out again
// are never switched off and on, so a rebuild with the same items touches nothing. Items are never
// destroyed while the row lives. Main thread only.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiSystem.h"

namespace platform::di {
class Container;
}

namespace brevok::App::Albums::UI {

template <class T>
class RewardsFactory final {
public:
    RewardsFactory(platform::GameObject& contentGrid, std::string templateKey, platform::UiSystem& ui,
                   platform::di::Container* instantiator)
        : _contentGrid(&contentGrid),
          _template(std::move(templateKey)),
          _ui(ui),
          _instantiator(instantiator) {}
    RewardsFactory(const RewardsFactory&) = delete;
    RewardsFactory& operator=(const RewardsFactory&) = delete;

    // A ready item, or null (logged) when the template cannot be made or has no T.
    T* Spawn() {
        platform::GameObject* grid = _contentGrid.Get();
        if (grid == nullptr) {
            return nullptr;
        }
        T* item = nullptr;
        while (item == nullptr && !_createdItems.empty()) {
            item = _createdItems.back().Get();
            _createdItems.pop_back();
        }
        if (item == nullptr) {
            platform::GameObject* made = _ui.Instantiate(_template, *grid, _instantiator);
            item = made != nullptr ? made->GetComponent<T>() : nullptr;
            if (item == nullptr) {
                platform::Log::Error("RewardsFactory", "Spawn", "template '" + _template + "' gives no item");
                if (made != nullptr) {
                    platform::Destroy(*made);
                }
                return nullptr;
            }
            ++_instantiatedCount;
            // Room to take every item back, made now so that releasing them never grows the pool.
            const auto count = static_cast<std::size_t>(_instantiatedCount);
            if (_createdItems.capacity() < count) {
                _createdItems.reserve(std::max(count, 2 * _createdItems.capacity()));
            }
        }
        platform::GameObject& object = item->GetGameObject();
        object.SetSiblingIndex(static_cast<int>(_usedItems.size()));
        if (!object.ActiveSelf()) {
            object.SetActive(true);
        }
        _usedItems.emplace_back(item);
        return item;
    }

    void Despawn(T& item) {
        platform::GameObject& object = item.GetGameObject();
        object.SetActive(false);
        if (platform::GameObject* grid = _contentGrid.Get(); grid != nullptr && object.Parent() != grid) {
            object.SetParent(grid, false);
        }
        _createdItems.emplace_back(&item);
    }

    // Releases every used item, last first, so the next spawns take them back in the same order.
    void ClearUsed() {
        ReleaseUsed();
        DeactivateReleased();
    }
    // As ClearUsed, but the released items stay as they are until DeactivateReleased.
    void ReleaseUsed() {
        for (auto it = _usedItems.rbegin(); it != _usedItems.rend(); ++it) {
            if (it->Get() != nullptr) {
                _createdItems.push_back(*it);
            }
        }
        _usedItems.clear();
    }
    // Puts away the released items that were not handed out again.
    void DeactivateReleased() {
        platform::GameObject* grid = _contentGrid.Get();
        for (const auto& ref : _createdItems) {
            T* item = ref.Get();
            if (item == nullptr) {
                continue;
            }
            platform::GameObject& object = item->GetGameObject();
            if (object.ActiveSelf()) {
                object.SetActive(false);
            }
            if (grid != nullptr && object.Parent() != grid) {
                object.SetParent(grid, false);
            }
        }
    }

    [[nodiscard]] const std::vector<platform::Ref<T>>& UsedItems() const { return _usedItems; }
    // How many items the factory ever instantiated.
    [[nodiscard]] int InstantiatedCount() const { return _instantiatedCount; }

    // Makes room so that spawning up to count items grows no list.
    void Reserve(std::size_t count) {
        _usedItems.reserve(count);
        _createdItems.reserve(count);
    }

private:
    platform::Ref<platform::GameObject> _contentGrid;
    std::string _template;
    platform::UiSystem& _ui;
    platform::di::Container* _instantiator = nullptr;
    std::vector<platform::Ref<T>> _usedItems;
    std::vector<platform::Ref<T>> _createdItems;
    int _instantiatedCount = 0;
};

}  // namespace brevok::App::Albums::UI
