// LayoutRebuilder: runs the layout passes of a subtree: every size fitter
// and layout group, horizontal pass first (widths), then vertical (heights
// may depend on widths, as wrapped text does). In each pass the rectangles
// are set from the top down, a node's size fitter before its group, and the
// sizes a node asks for are measured once, children before their parent, the
// first time a group or fitter needs them. Inactive subtrees are skipped.
//
// A change marks its node and, up from it, every ancestor whose layout group
// places its children (their sizes and places follow from the node's), up to
// the first one whose parent has no group: a layout root. RebuildChanged runs
// only the marked nodes' fitters and groups, walking down to them; measured
// sizes are kept between passes until their node is marked. Rebuild runs and
// measures everything, as a new screen or language needs. A node's layout
// components are found once and again only when its components change; their
// ControlsOwnRect answer is taken as fixed. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/UiFwd.h"

namespace platform {

class GameObject;
namespace detail {
struct LayoutPart;
}

class LayoutRebuilder {
public:
    // Lays out the whole subtree, measuring every node afresh.
    static void Rebuild(RectTransform& root);
    // Lays out the marked nodes below root (root included); nothing when none is marked.
    static void RebuildChanged(RectTransform& root);
    // True when a node at or below root was marked since its last pass.
    [[nodiscard]] static bool HasChanges(const RectTransform& root);
    // Marks node and the ancestors whose groups place it; force walks on past
    // ancestors marked already (new ancestors after a re-parent).
    static void MarkChanged(RectTransform& node, bool force);

    // The stamp of the pass running now, per axis; 0 outside a pass (sizes are then measured afresh).
    [[nodiscard]] static std::uint64_t CurrentPass();
    // True while a Rebuild (not RebuildChanged) pass runs: sizes kept from earlier passes are not used.
    [[nodiscard]] static bool MeasuringAfresh();
    // How many times a node's fitters and groups have run, in all passes so far.
    [[nodiscard]] static std::uint64_t NodesLaidOut();
    // The node's layout components, found again when its components changed.
    [[nodiscard]] static const std::vector<detail::LayoutPart>& Parts(const RectTransform& node);

private:
    static void Pass(GameObject& node, RectTransform* rect, bool horizontal, bool everything);
    static void RunControllers(GameObject& node, RectTransform* rect, bool horizontal);
    [[nodiscard]] static bool PlacesChildren(const RectTransform& node);
};

}  // namespace platform
