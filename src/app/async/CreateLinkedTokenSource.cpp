/*
 * Keeps a map from component address to one parent source and gives each caller a new source
 * linked to that parent. The first request for a component subscribes to its Destroyed event,
 * which cancels the parent, and through it the linked sources, and then drops the map entry.
 */
#include "app/async/CreateLinkedTokenSource.h"

#include <memory>
#include <unordered_map>

namespace app {
namespace {

// One lifetime source per live component, cancelled from its Destroyed event.
struct Lifetime {
    std::weak_ptr<const void> life;
    std::shared_ptr<platform::CancellationTokenSource> source;
};

std::unordered_map<const platform::Component*, Lifetime>& Lifetimes() {
    static std::unordered_map<const platform::Component*, Lifetime> lifetimes;
    return lifetimes;
}

// Two weak pointers are equivalent when neither orders before the other, meaning they share a
// control block. This still works once they have expired, when lock() would give null for both.
bool SameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

platform::CancellationTokenSource& LifetimeOf(platform::Component& component) {
    auto& lifetimes = Lifetimes();
    auto found = lifetimes.find(&component);
    // A stale entry means another component now lives at this address.
    if (found != lifetimes.end() && SameLife(found->second.life, component.LifeToken())) {
        return *found->second.source;
    }
    auto source = std::make_shared<platform::CancellationTokenSource>();
    lifetimes[&component] = Lifetime{component.LifeToken(), source};
    const platform::Component* key = &component;
    component.Destroyed.Subscribe([key, source] {
        source->Cancel();
        auto& entries = Lifetimes();
        auto entry = entries.find(key);
        // The address may already belong to a newer component with its own entry, so only an entry
        // still holding this source is erased.
        if (entry != entries.end() && entry->second.source == source) {
            entries.erase(entry);
        }
    });
    return *source;
}

}  // namespace

platform::CancellationTokenSource CreateLinkedTokenSource::FromComponent(platform::Component& component) {
    if (component.IsDestroyed()) {
        platform::CancellationTokenSource cancelled;
        cancelled.Cancel();
        return cancelled;
    }
    return platform::CancellationTokenSource::CreateLinkedTokenSource({LifetimeOf(component).Token()});
}

}  // namespace app
