// LayoutRebuilder: runs the layout passes of a subtree: every size fitter
// and layout group, horizontal pass first (widths), then vertical (heights
// may depend on widths, as wrapped text does), each from the top down, a
// node's size fitter before its group. Inactive subtrees are skipped.
#pragma once

#include "platform/ui/UiFwd.h"

namespace platform {

class GameObject;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

private:
    static void Pass(GameObject& node, bool horizontal);
};

}  // namespace platform
