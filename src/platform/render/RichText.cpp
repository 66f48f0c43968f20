/*
 * Splits marked-up text into styled runs in one pass from left to right. ReadTag classifies the
 * body between a pair of angle brackets, and ParseRichText keeps a stack of open values for
 * colour, size and monospace plus a depth for bold. Each accepted tag first emits the literal text
 * before it, then changes the style or adds a sprite run. Rejected tags stay inside the pending
 * literal.
 */
#include "platform/render/RichText.h"

#include <charconv>

namespace platform {
namespace {

enum class TagKind { None, Bold, EndBold, Color, EndColor, Size, EndSize, Monospace, EndMonospace, Sprite };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    float size = 0.0f;
    float monospace = 0.0f;
    int sprite = -1;
};

// Succeeds only if the whole text is a number. Signs are refused up front, as from_chars would
// read "-0", which passes a test for at least 0.
bool ParseDecimal(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseIndex(std::string_view text, int& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    // A number too large for int comes back as an error, so the tag stays literal.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The tag between '<' and '>', or None when it is not one we read.
Tag ReadTag(std::string_view body) {
    Tag tag;
    auto valueOf = [&body](std::string_view name, std::string_view& value) {
        // The '=' must follow the name directly: "size=12" yields "12", while "size" and
        // "sizes=12" do not match.
        if (body.size() > name.size() && body.substr(0, name.size()) == name && body[name.size()] == '=') {
            value = body.substr(name.size() + 1);
            return true;
        }
        return false;
    };
    std::string_view value;
    if (body == "b") {
        tag.kind = TagKind::Bold;
    } else if (body == "/b") {
        tag.kind = TagKind::EndBold;
    } else if (body == "/color") {
        tag.kind = TagKind::EndColor;
    } else if (body == "/size") {
        tag.kind = TagKind::EndSize;
    } else if (body == "/mspace") {
        tag.kind = TagKind::EndMonospace;
    } else if (valueOf("color", value)) {
        if (Color::TryParseHex(value, tag.color)) {
            tag.kind = TagKind::Color;
        }
    } else if (valueOf("size", value)) {
        // from_chars also reads "inf" and "nan"; the range test rejects both. Zero is refused
        // because a run's size 0 stands for the style's size.
        if (ParseDecimal(value, tag.size) && tag.size > 0.0f && tag.size <= 1000.0f) {
            tag.kind = TagKind::Size;
        }
    } else if (valueOf("mspace", value)) {
        // "12px" becomes "12". A bare "px" is not shortened and then fails as a number.
        if (value.size() > 2 && value.substr(value.size() - 2) == "px") {
            value.remove_suffix(2);
        }
        if (ParseDecimal(value, tag.monospace) && tag.monospace >= 0.0f && tag.monospace <= 1000.0f) {
            tag.kind = TagKind::Monospace;
        }
    } else if (valueOf("sprite", value)) {
        if (ParseIndex(value, tag.sprite) && tag.sprite >= 0) {
            tag.kind = TagKind::Sprite;
        }
    }
    return tag;
}

}  // namespace

void ParseRichText(std::string_view text, std::vector<TextRun>& out) {
    out.clear();
    // The innermost value is at the back, so in "<size=10><size=20>x</size>y" x gets 20 and y
    // returns to 10. Kinds are tracked separately, so tags of different kinds may overlap.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> monospaces;
    int boldDepth = 0;

    auto current = [&] {
        TextRun run;
        run.hasColor = !colors.empty();
        run.color = colors.empty() ? Colors::White : colors.back();
        run.size = sizes.empty() ? 0.0f : sizes.back();
        run.bold = boldDepth > 0;
        run.monospace = monospaces.empty() ? 0.0f : monospaces.back();
        return run;
    };
    auto emitText = [&](std::size_t from, std::size_t to) {
        if (to <= from) {
            return;
        }
        TextRun run = current();
        // Literal pieces split only by rejected tags stay one run.
        if (!out.empty() && out.back().sprite < 0) {
            TextRun& last = out.back();
            TextRun probe = run;
            probe.text = last.text;
            if (probe == last && last.text.data() + last.text.size() == text.data() + from) {
                last.text = std::string_view(last.text.data(), last.text.size() + (to - from));
                return;
            }
        }
        run.text = text.substr(from, to - from);
        out.push_back(run);
    };

    std::size_t literalStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        std::size_t close = text.find('>', pos + 1);
        if (close == std::string_view::npos) {
            // Without another '>' no further tag can be complete, so the rest is left to the final
            // emitText.
            break;
        }
        std::size_t nextOpen = text.find('<', pos + 1);
        if (nextOpen < close) {
            // "<a <b>": the first '<' is literal; the tag, if any, starts later.
            pos = nextOpen;
            continue;
        }
        Tag tag = ReadTag(text.substr(pos + 1, close - pos - 1));
        // A closing tag needs something open of its kind; this check is what keeps the pop_back
        // calls below off empty stacks.
        bool accepted = true;
        switch (tag.kind) {
            case TagKind::EndBold:
                accepted = boldDepth > 0;
                break;
            case TagKind::EndColor:
                accepted = !colors.empty();
                break;
            case TagKind::EndSize:
                accepted = !sizes.empty();
                break;
            case TagKind::EndMonospace:
                accepted = !monospaces.empty();
                break;
            case TagKind::None:
                accepted = false;
                break;
            default:
                break;
        }
        if (!accepted) {
            // literalStart is not moved, so the rejected tag joins the text around it: "a<x>b"
            // comes out as one run.
            pos = close + 1;
            continue;
        }
        // Must run before the style changes, since the text in front of the tag belongs to the old
        // style. In "a<b>c</b>", "a" is emitted plain at the first tag and "c" bold at the second.
        emitText(literalStart, pos);
        switch (tag.kind) {
            case TagKind::Bold:
                ++boldDepth;
                break;
            case TagKind::EndBold:
                --boldDepth;
                break;
            case TagKind::Color:
                colors.push_back(tag.color);
                break;
            case TagKind::EndColor:
                colors.pop_back();
                break;
            case TagKind::Size:
                sizes.push_back(tag.size);
                break;
            case TagKind::EndSize:
                sizes.pop_back();
                break;
            case TagKind::Monospace:
                monospaces.push_back(tag.monospace);
                break;
            case TagKind::EndMonospace:
                monospaces.pop_back();
                break;
            case TagKind::Sprite: {
                // A sprite run takes on the colour, size and weight in force around it.
                TextRun run = current();
                run.sprite = tag.sprite;
                out.push_back(run);
                break;
            }
            case TagKind::None:
                break;
        }
        pos = close + 1;
        literalStart = pos;
    }
    // Emits the tail; tags still open at this point apply up to the end of the text.
    emitText(literalStart, text.size());
}

}  // namespace platform
