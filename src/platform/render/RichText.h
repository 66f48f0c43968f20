// The rich-text subset of text draws, parsed into runs of one style each.
//
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <size=N> ... </size>
// (N in the draw's units, above 0 and at most 1000), <b> ... </b>,
// <mspace=N> or <mspace=Npx> ... </mspace> (every letter and space takes a
// cell N draw units wide with the letter centred in it, so changing digits do
// not shift; N from 0 to 1000, 0 for the font's own widths), and <sprite=N>
// (cell N of the registered inline sprite sheet). Tags nest; a closing tag
// ends the innermost open one of its kind. Anything that is not exactly one
// of these (unknown names, bad values, a closing tag with nothing open, a '<'
// without '>') is kept as literal text.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

struct TextRun {
    // Points into the parsed text; empty for a sprite run.
    std::string_view text;
    bool hasColor = false;  // without a colour tag the draw's colour applies
    Color color = Colors::White;
    float size = 0.0f;       // 0: the style's size
    bool bold = false;       // on top of the style's weight
    float monospace = 0.0f;  // the cell width of each character; 0: the font's own advances
    int sprite = -1;         // the sheet cell of a sprite run

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Replaces out with the runs of text; empty runs are left out. The runs point
// into text, which must outlive them.
void ParseRichText(std::string_view text, std::vector<TextRun>& out);

}  // namespace platform
