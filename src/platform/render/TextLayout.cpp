#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/RichText.h"

namespace platform {
namespace {

enum class ItemKind { Glyph, Space, Newline, Sprite };

struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    int sprite = -1;
    float advance = 0.0f;
    // How far right of the pen the glyph is drawn: a fixed-width cell centres its glyph.
    float offset = 0.0f;
    float lineHeight = 0.0f;
    float ascent = 0.0f;
};

struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

// Decodes one UTF-8 sequence at pos and advances it; bad bytes give U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
    constexpr char32_t Replacement = 0xFFFD;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos++);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return Replacement;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) {
            return Replacement;
        }
        value = (value << 6) | (byte(pos++) & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < Smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return Replacement;
    }
    return value;
}

int PixelSize(float size, float unitsToPixels) {
    return std::clamp(static_cast<int>(std::lround(size * unitsToPixels)), 1, 1024);
}

// Each piece of layout work reuses these between calls on the main thread.
struct Scratch {
    std::vector<TextRun> runs;
    std::vector<Item> items;
    std::vector<Line> lines;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, float unitsToPixels, float boxWidth,
                IGlyphMetrics& metrics, TextLayout& out) {
    out.glyphs.clear();
    out.sprites.clear();
    out.size = glm::vec2(0.0f);
    out.contentWidth = 0.0f;
    out.lineCount = 0;
    Scratch& scratch = ThreadScratch();
    auto& runs = scratch.runs;
    auto& items = scratch.items;
    auto& lines = scratch.lines;
    items.clear();
    lines.clear();

    if (style.rich) {
        ParseRichText(text, runs);
    } else {
        runs.clear();
        runs.push_back(TextRun{text});
    }
    const float spacing = style.lineSpacing > 0.0f ? style.lineSpacing : 1.0f;
    const int basePixels = PixelSize(style.size, unitsToPixels);
    for (const TextRun& run : runs) {
        Item item;
        item.pixelSize = run.size > 0.0f ? PixelSize(run.size, unitsToPixels) : basePixels;
        item.bold = style.bold || run.bold;
        item.hasColor = run.hasColor;
        item.color = run.color;
        item.lineHeight = metrics.LineHeight(item.pixelSize, item.bold) * spacing;
        item.ascent = metrics.Ascent(item.pixelSize, item.bold);
        if (run.sprite >= 0) {
            float aspect = 1.0f;
            if (!metrics.TryGetSpriteAspect(run.sprite, aspect)) {
                continue;
            }
            item.kind = ItemKind::Sprite;
            item.sprite = run.sprite;
            item.advance = item.ascent * aspect;
            items.push_back(item);
            continue;
        }
        const float cell = run.monospace > 0.0f ? run.monospace * unitsToPixels : 0.0f;
        std::size_t pos = 0;
        while (pos < run.text.size()) {
            char32_t codepoint = NextCodepoint(run.text, pos);
            if (codepoint == '\r') {
                continue;
            }
            item.codepoint = codepoint;
            if (codepoint == '\n') {
                item.kind = ItemKind::Newline;
                item.advance = 0.0f;
            } else if (codepoint == ' ' || codepoint == '\t') {
                item.kind = ItemKind::Space;
                item.codepoint = ' ';
                item.advance = metrics.Advance(' ', item.pixelSize, item.bold);
            } else if (codepoint < 0x20) {
                continue;
            } else {
                item.kind = ItemKind::Glyph;
                item.advance = metrics.Advance(codepoint, item.pixelSize, item.bold);
            }
            item.offset = 0.0f;
            if (cell > 0.0f && item.kind != ItemKind::Newline) {
                item.offset = item.kind == ItemKind::Glyph ? (cell - item.advance) * 0.5f : 0.0f;
                item.advance = cell;
            }
            items.push_back(item);
        }
    }

    // Break into lines: greedy, at the last space that fits, else between letters.
    const bool wrap = style.wrap && boxWidth > 0.0f;
    std::size_t lineStart = 0;
    std::size_t lastSpace = SIZE_MAX;
    float width = 0.0f;
    auto endLine = [&](std::size_t end, std::size_t nextStart) {
        lines.push_back(Line{lineStart, end});
        lineStart = nextStart;
        lastSpace = SIZE_MAX;
        width = 0.0f;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Newline) {
            endLine(i, i + 1);
            continue;
        }
        if (wrap && item.kind != ItemKind::Space && i > lineStart &&
            width + item.advance > boxWidth + 1e-3f) {
            if (lastSpace != SIZE_MAX) {
                std::size_t resume = lastSpace + 1;
                endLine(lastSpace, resume);
                for (std::size_t k = resume; k < i; ++k) {
                    width += items[k].advance;
                }
            } else {
                endLine(i, i);
            }
        }
        if (item.kind == ItemKind::Space) {
            lastSpace = i;
        }
        width += item.advance;
    }
    lines.push_back(Line{lineStart, items.size()});

    const float baseLineHeight = metrics.LineHeight(basePixels, style.bold) * spacing;
    const float baseAscent = metrics.Ascent(basePixels, style.bold);
    float height = 0.0f;
    for (Line& line : lines) {
        std::size_t contentEnd = line.end;
        while (contentEnd > line.first && items[contentEnd - 1].kind == ItemKind::Space) {
            --contentEnd;
        }
        for (std::size_t k = line.first; k < line.end; ++k) {
            line.height = std::max(line.height, items[k].lineHeight);
            line.ascent = std::max(line.ascent, items[k].ascent);
            if (k < contentEnd) {
                line.width += items[k].advance;
            }
        }
        if (line.first == line.end) {
            line.height = baseLineHeight;
            line.ascent = baseAscent;
        }
        out.contentWidth = std::max(out.contentWidth, line.width);
        height += line.height;
    }
    const float frameWidth = boxWidth > 0.0f ? boxWidth : out.contentWidth;
    const float alignFactor = style.align == TextAlign::Left     ? 0.0f
                              : style.align == TextAlign::Center ? 0.5f
                                                                 : 1.0f;

    float top = 0.0f;
    for (const Line& line : lines) {
        float pen = (frameWidth - line.width) * alignFactor;
        const float baseline = top + line.ascent;
        for (std::size_t k = line.first; k < line.end; ++k) {
            const Item& item = items[k];
            if (item.kind == ItemKind::Glyph) {
                out.glyphs.push_back(LaidOutGlyph{item.codepoint, item.pixelSize, item.bold, item.hasColor,
                                                  item.color,
                                                  glm::vec2(pen + item.offset, baseline - item.ascent)});
            } else if (item.kind == ItemKind::Sprite) {
                out.sprites.push_back(LaidOutSprite{item.sprite, glm::vec2(pen, baseline - item.ascent),
                                                    glm::vec2(item.advance, item.ascent)});
            }
            pen += item.advance;
        }
        top += line.height;
    }
    out.size = glm::vec2(frameWidth, height);
    out.lineCount = static_cast<int>(lines.size());
}

}  // namespace platform
