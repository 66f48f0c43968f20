// Keeps recent text layouts so text drawn every frame is laid out once.
//
// Keyed by the text, the style fields that change layout, the pixel scale and
// the box width. When full, the least recently used half is dropped. A
// returned layout is valid until the next Get or Clear.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextLayout.h"

namespace platform {

class TextLayoutCache {
public:
    explicit TextLayoutCache(IGlyphMetrics& metrics, std::size_t capacity = 512);
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    [[nodiscard]] const TextLayout& Get(std::string_view text, const TextStyle& style, float unitsToPixels,
                                        float boxWidth);
    // Drops every layout (fonts or inline sprites changed).
    void Clear() { _entries.clear(); }

    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] std::int64_t Misses() const { return _misses; }

private:
    struct Key {
        std::string text;
        float size;
        float lineSpacing;
        float unitsToPixels;
        float boxWidth;
        bool bold;
        bool rich;
        bool wrap;
        TextAlign align;
    };
    struct Entry {
        Key key;
        TextLayout layout;
        std::uint64_t lastUse = 0;
    };

    static bool Matches(const Key& key, std::string_view text, const TextStyle& style, float unitsToPixels,
                        float boxWidth);
    void Evict();

    IGlyphMetrics& _metrics;
    std::size_t _capacity;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> _entries;
    std::uint64_t _uses = 0;
    std::int64_t _misses = 0;
};

}  // namespace platform
