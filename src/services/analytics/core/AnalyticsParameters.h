// The parameter dictionary that event records fill: parameter name to value, in the order the names
// were first written. Set assigns (a later write of a name replaces its value in place).
//
// Built for reuse on the hot path: Clear keeps every entry's storage, so a dictionary that is filled
// with the same event shapes again does not allocate. Not thread-safe; one owner at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/core/AnalyticsValue.h"

namespace Dravik::Analytics {

class AnalyticsParameters {
public:
    struct Entry {
        std::string name;
        AnalyticsValue value;
    };

    AnalyticsParameters() = default;

    void Set(std::string_view name, std::string_view text);
    void Set(std::string_view name, const char* text) { Set(name, std::string_view(text)); }
    void Set(std::string_view name, const std::string& text) { Set(name, std::string_view(text)); }
    void Set(std::string_view name, bool value);
    void Set(std::string_view name, std::int32_t value);
    void Set(std::string_view name, std::int64_t value);
    void Set(std::string_view name, std::uint32_t value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, double value);
    void Set(std::string_view name, const AnalyticsValue& value);

    // The value under name, or nullptr.
    [[nodiscard]] const AnalyticsValue* Find(std::string_view name) const;
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] std::size_t Size() const { return _count; }
    [[nodiscard]] bool Empty() const { return _count == 0; }

    [[nodiscard]] const Entry* begin() const { return _entries.data(); }
    [[nodiscard]] const Entry* end() const { return _entries.data() + _count; }

    // Forgets every entry but keeps their storage for the next fill.
    void Clear() { _count = 0; }
    // Assigns every entry of other, in its order.
    void SetAll(const AnalyticsParameters& other);

private:
    Entry& Slot(std::string_view name);

    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace Dravik::Analytics
