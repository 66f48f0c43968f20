// LayoutRebuilder: runs the layout passes of a subtree: every size fitter
// and layout group, horizontal pass first (widths), then vertical (heights
// may depend on widths, as wrapped text does). In each pass the rectangles
// are set from the top down, a node's size fitter before its group, and the
// sizes a node asks for are measured once, children before their parent, the
// first time a group or fitter needs them. Inactive subtrees are skipped.
#pragma once

#include <cstdint>

#include "platform/ui/UiFwd.h"

namespace platform {

class GameObject;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

    // The stamp of the pass running now, per axis; 0 outside a pass (sizes are then measured afresh).
    [[nodiscard]] static std::uint32_t CurrentPass();

private:
    static void Pass(GameObject& node, bool horizontal);
};

}  // namespace platform
