/*
 * Buffers events in two bounded queues that share one capacity value and one drop counter. Enqueue
 * evicts the oldest entry of its own queue when that queue is full, and the Take methods hand a
 * whole queue over at once. Order is kept within a queue but not between the two.
 */
#include "services/analytics/wrappers/WrapperEventsCacheContainer.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

// A capacity of 0 is raised to 1; otherwise Enqueue would call front() on an empty queue.
WrapperEventsCacheContainer::WrapperEventsCacheContainer(std::string ownerName, std::size_t capacity)
    : _ownerName(std::move(ownerName)), _capacity(capacity == 0 ? 1 : capacity) {}

void WrapperEventsCacheContainer::NoteDropped(std::string_view eventName) {
    ++_dropped;
    if (_dropped == 1 || _dropped % 100 == 0) {
        platform::Log::Warning(
            _ownerName, "TrackEvent",
            fmt::format(
                "pre-start cache is full ({} events), dropped the oldest; \"{}\" and {} dropped so far",
                _capacity, eventName, _dropped));
    }
}

void WrapperEventsCacheContainer::Enqueue(std::string_view eventName) {
    if (_cachedEvents.size() >= _capacity) {
        // The note comes before the pop because it reads the name in place from the element about
        // to be destroyed.
        NoteDropped(_cachedEvents.front());
        _cachedEvents.pop_front();
    }
    _cachedEvents.emplace_back(eventName);
}

void WrapperEventsCacheContainer::Enqueue(std::string_view eventName, AnalyticsEventsView eventsData) {
    if (_cachedEventsWithData.size() >= _capacity) {
        NoteDropped(_cachedEventsWithData.front().EventName);
        _cachedEventsWithData.pop_front();
    }
    _cachedEventsWithData.push_back({std::string(eventName), ParametersEventData(eventsData)});
}

std::deque<std::string> WrapperEventsCacheContainer::TakeCachedEvents() {
    // Swapping empties the member queue at once, so events enqueued during a replay do not join
    // the queue being walked.
    std::deque<std::string> taken;
    taken.swap(_cachedEvents);
    return taken;
}

std::deque<WrapperEventsCacheContainer::CachedEventWithData>
WrapperEventsCacheContainer::TakeCachedEventsWithData() {
    std::deque<CachedEventWithData> taken;
    taken.swap(_cachedEventsWithData);
    return taken;
}

// Leaves the drop counter as it is, since it counts over the cache's whole life.
void WrapperEventsCacheContainer::Clear() {
    _cachedEvents.clear();
    _cachedEventsWithData.clear();
}

}  // namespace Dravik::Analytics
