/*
 * Get hashes the layout inputs, returns the stored layout if its key really matches, and otherwise
 * calls LayOutText into an entry. A counter raised on each Get stamps the entry used, and Evict
 * reads those stamps to drop the older ones.
 */
#include "platform/render/TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace platform {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// Covers the same inputs as Matches. One missing here would make layouts that differ only in it
// fight over a single slot.
std::uint64_t HashOf(std::string_view text, const TextStyle& style, float unitsToPixels, float boxWidth) {
    std::uint64_t hash = std::hash<std::string_view>{}(text);
    hash = Mix(hash, std::bit_cast<std::uint32_t>(style.size));
    hash = Mix(hash, std::bit_cast<std::uint32_t>(style.lineSpacing));
    hash = Mix(hash, std::bit_cast<std::uint32_t>(unitsToPixels));
    hash = Mix(hash, std::bit_cast<std::uint32_t>(boxWidth));
    hash = Mix(hash, (style.bold ? 1u : 0u) | (style.rich ? 2u : 0u) | (style.wrap ? 4u : 0u) |
                         (static_cast<unsigned>(style.align) << 3));
    return hash;
}

}  // namespace

TextLayoutCache::TextLayoutCache(IGlyphMetrics& metrics, std::size_t capacity)
    : _metrics(metrics), _capacity(std::max<std::size_t>(capacity, 2)) {}

bool TextLayoutCache::Matches(const Key& key, std::string_view text, const TextStyle& style,
                              float unitsToPixels, float boxWidth) {
    return key.text == text && key.size == style.size && key.lineSpacing == style.lineSpacing &&
           key.unitsToPixels == unitsToPixels && key.boxWidth == boxWidth && key.bold == style.bold &&
           key.rich == style.rich && key.wrap == style.wrap && key.align == style.align;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextStyle& style, float unitsToPixels,
                                       float boxWidth) {
    const std::uint64_t hash = HashOf(text, style, unitsToPixels, boxWidth);
    auto found = _entries.find(hash);
    // Equal hashes do not prove equal inputs, so the full key is compared.
    if (found != _entries.end() && Matches(found->second->key, text, style, unitsToPixels, boxWidth)) {
        found->second->lastUse = ++_uses;
        return found->second->layout;
    }
    ++_misses;
    if (found == _entries.end()) {
        if (_entries.size() >= _capacity) {
            Evict();
        }
        found = _entries.emplace(hash, std::make_unique<Entry>()).first;
    }
    // A hash collision simply takes the slot over.
    Entry& entry = *found->second;
    entry.key = Key{std::string(text), style.size, style.lineSpacing, unitsToPixels, boxWidth,
                    style.bold,        style.rich, style.wrap,        style.align};
    entry.lastUse = ++_uses;
    // The entry's old layout is passed in, so its buffers are reused.
    LayOutText(text, style, unitsToPixels, boxWidth, _metrics, entry.layout);
    return entry.layout;
}

// Drops the entries stamped below the median. Stamps are unique, so 1, 4, 6, 9 give a cutoff of 6,
// and 1 and 4 go. Dropping half at once spreads the cost of the scan over many later misses.
void TextLayoutCache::Evict() {
    std::vector<std::uint64_t> uses;
    uses.reserve(_entries.size());
    for (const auto& [hash, entry] : _entries) {
        uses.push_back(entry->lastUse);
    }
    auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    const std::uint64_t cutoff = *middle;
    std::erase_if(_entries, [cutoff](const auto& pair) { return pair.second->lastUse < cutoff; });
}

}  // namespace platform
