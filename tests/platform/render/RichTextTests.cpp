/*
 * Feeds marked-up strings to the rich text parser and compares the runs it returns with expected
 * ones. The small builders make a run with one property set and the rest at their defaults, and
 * the cases are tables of text and runs checked by a shared loop. Tags nest and a closing tag
 * restores the style outside it; a tag that cannot be understood stays in the text as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RichText.h"

namespace platform {
namespace {

TextRun Plain(std::string_view text) {
    return TextRun{text};
}
TextRun Bold(std::string_view text) {
    TextRun run{text};
    run.bold = true;
    return run;
}
TextRun Colored(std::string_view text, Color color) {
    TextRun run{text};
    run.hasColor = true;
    run.color = color;
    return run;
}
TextRun Sized(std::string_view text, float size) {
    TextRun run{text};
    run.size = size;
    return run;
}
TextRun Mono(std::string_view text, float cell) {
    TextRun run{text};
    run.monospace = cell;
    return run;
}
// A sprite run carries an index and no text.
TextRun SpriteRun(int index) {
    TextRun run;
    run.sprite = index;
    return run;
}

// Shows a property only when it is set: sizes and cell widths above 0, sprites from 0 up because 0
// is a valid index. Colour appears as a bare c, so runs that differ only in its value look alike
// in the message.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += "[" + std::string(run.text) + (run.bold ? " b" : "") + (run.hasColor ? " c" : "") +
               (run.size > 0 ? " s" + std::to_string(run.size) : "") +
               (run.monospace > 0 ? " m" + std::to_string(run.monospace) : "") +
               (run.sprite >= 0 ? " sprite" + std::to_string(run.sprite) : "") + "]";
    }
    return out;
}

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

void ExpectRuns(const std::vector<Case>& cases) {
    // The vector is reused between cases, so the parser must replace its contents: the empty
    // string is expected to give no runs right after a case that left some.
    std::vector<TextRun> runs;
    for (const Case& c : cases) {
        ParseRichText(c.text, runs);
        EXPECT_EQ(runs, c.runs) << c.text << " gave " << Describe(runs);
    }
}

const Color Red{255, 0, 0, 255};
const Color Green{0, 255, 0, 255};

TEST(RichTextTest, SplitsTextIntoStyledRuns) {
    // A tag left open lasts to the end of the text, and a pair with nothing inside yields no run.
    ExpectRuns({
        {"plain", {Plain("plain")}},
        {"", {}},
        {"<b>x</b>y", {Bold("x"), Plain("y")}},
        {"<color=#FF0000>r</color>", {Colored("r", Red)}},
        {"<color=#00FF0080>g", {Colored("g", Color{0, 255, 0, 128})}},
        {"<size=24>s</size>t", {Sized("s", 24.0f), Plain("t")}},
        {"<size=12.5>s", {Sized("s", 12.5f)}},
        {"a<sprite=3>b", {Plain("a"), SpriteRun(3), Plain("b")}},
        {"<b></b>", {}},
    });
}

TEST(RichTextTest, FixesTheCellWidthInsideMspaceInPixelsOrPlainUnits) {
    // A width of 0 is accepted as a tag but fixes nothing, so its text comes out plain. Negative,
    // absent and oversized widths and the em unit leave the tag as text. Closing the inner of two
    // tags returns to the outer width, 20 here.
    ExpectRuns({
        {"<mspace=20px>09:05</mspace>", {Mono("09:05", 20.0f)}},
        {"a<mspace=12.5>b</mspace>c", {Plain("a"), Mono("b", 12.5f), Plain("c")}},
        {"<mspace=20px>a<mspace=30px>b</mspace>c</mspace>",
         {Mono("a", 20.0f), Mono("b", 30.0f), Mono("c", 20.0f)}},
        {"<mspace=0px>0</mspace>", {Plain("0")}},
        {"<mspace=-1px>x", {Plain("<mspace=-1px>x")}},
        {"<mspace=px>x", {Plain("<mspace=px>x")}},
        {"<mspace=2000>x", {Plain("<mspace=2000>x")}},
        {"<mspace=5em>x", {Plain("<mspace=5em>x")}},
        {"</mspace>x", {Plain("</mspace>x")}},
    });
}

TEST(RichTextTest, NestsAndClosesTheInnermostTag) {
    // Bold is nested like the other tags: the first closing tag leaves y bold and only the second
    // makes z plain. The tag between x and y still splits them, although both runs look the same.
    ExpectRuns({
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {Colored("a", Red), Colored("b", Green), Colored("c", Red), Plain("d")}},
        {"<b><b>x</b>y</b>z", {Bold("x"), Bold("y"), Plain("z")}},
    });
    std::vector<TextRun> runs;
    // Three tags are open when the sprite arrives. It forms a run of its own and takes on the
    // styles in force, bold among them.
    ParseRichText("<b><color=#FF0000><size=30>all<sprite=1>", runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold && runs[0].hasColor);
    EXPECT_EQ(runs[0].size, 30.0f);
    EXPECT_EQ(runs[1].sprite, 1);
    EXPECT_TRUE(runs[1].bold);
}

TEST(RichTextTest, KeepsMalformedTagsAsText) {
    // Tag names are case-sensitive, and rejected text joins the run around it, as in the bold
    // x<bogus>y. In <<b>x the first bracket is text while the second still opens a tag. A closing
    // tag with nothing left to close is text as well.
    ExpectRuns({
        {"<color=red>x", {Plain("<color=red>x")}},
        {"<color=#FFF>x", {Plain("<color=#FFF>x")}},
        {"</b>x", {Plain("</b>x")}},
        {"</color></size>", {Plain("</color></size>")}},
        {"<size=0>x", {Plain("<size=0>x")}},
        {"<size=-3>x", {Plain("<size=-3>x")}},
        {"<size=2000>x", {Plain("<size=2000>x")}},
        {"<size=>x", {Plain("<size=>x")}},
        {"<sprite=x>", {Plain("<sprite=x>")}},
        {"<sprite=-1>", {Plain("<sprite=-1>")}},
        {"<B>x", {Plain("<B>x")}},
        {"<i>x</i>", {Plain("<i>x</i>")}},
        {"a < b", {Plain("a < b")}},
        {"<b", {Plain("<b")}},
        {"a <> b", {Plain("a <> b")}},
        {"<<b>x", {Plain("<"), Bold("x")}},
        {"<b>x</b></b>", {Bold("x"), Plain("</b>")}},
        {"<b>x<bogus>y", {Bold("x<bogus>y")}},
    });
}

}  // namespace
}  // namespace platform
