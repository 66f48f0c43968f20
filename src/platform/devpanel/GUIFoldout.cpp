/*
 * Keeps a cached label that is rebuilt with every change of state.
 */
#include "platform/devpanel/GUIFoldout.h"

#include <fmt/format.h>

#include "platform/devpanel/IDevToolGui.h"

namespace platform {

GUIFoldout::GUIFoldout(bool state, std::string title) : _title(std::move(title)), _state(state) {
    RebuildLabel();
}

bool GUIFoldout::Draw(IDevToolGui& gui) {
    // The pass of the click still shows the old arrow, while the returned state is already
    // flipped.
    if (gui.LabelButton(_label)) {
        _state = !_state;
        RebuildLabel();
    }
    return _state;
}

void GUIFoldout::RebuildLabel() {
    _label = fmt::format("{} {}", _state ? ARROW_OPEN : ARROW_CLOSED, _title);
}

}  // namespace platform
