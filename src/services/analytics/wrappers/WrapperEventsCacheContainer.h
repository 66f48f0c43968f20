// Events a wrapper received before its SDK had started, kept in memory for the replay: names of
// events without records, and events with a frozen copy of their parameters, each queue first in,
// first out. Each queue holds at most `capacity` events: when full, the oldest is dropped with a
// warning (the first drop and every hundredth after it), so an SDK that never starts cannot make the
// cache grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "services/analytics/core/IAnalyticsEventData.h"
#include "services/analytics/core/ParametersEventData.h"

namespace Dravik::Analytics {

class WrapperEventsCacheContainer {
public:
    struct CachedEventWithData {
        std::string EventName;
        ParametersEventData EventsData;
    };

    static constexpr std::size_t DefaultCapacity = 256;

    // ownerName prefixes the warnings ("CLOUD").
    WrapperEventsCacheContainer(std::string ownerName, std::size_t capacity);

    void Enqueue(std::string_view eventName);
    void Enqueue(std::string_view eventName, AnalyticsEventsView eventsData);

    // Hands over the queued events, oldest first, and empties the queues.
    [[nodiscard]] std::deque<std::string> TakeCachedEvents();
    [[nodiscard]] std::deque<CachedEventWithData> TakeCachedEventsWithData();

    [[nodiscard]] std::size_t CachedEventsCount() const { return _cachedEvents.size(); }
    [[nodiscard]] std::size_t CachedEventsWithDataCount() const { return _cachedEventsWithData.size(); }
    // Events dropped because a queue was full, since the cache was made.
    [[nodiscard]] std::size_t DroppedCount() const { return _dropped; }
    [[nodiscard]] std::size_t Capacity() const { return _capacity; }
    // Forgets every queued event.
    void Clear();

private:
    void NoteDropped(std::string_view eventName);

    std::string _ownerName;
    std::size_t _capacity;
    std::deque<std::string> _cachedEvents;
    std::deque<CachedEventWithData> _cachedEventsWithData;
    std::size_t _dropped = 0;
};

}  // namespace Dravik::Analytics
