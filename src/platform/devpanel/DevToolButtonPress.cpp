/*
 * Stands in for a drawing GUI and answers a page's calls so that one control appears clicked.
 * BeginPage decides whether the calls that follow belong to the wanted page, and the flags
 * gathered on the way become the Result. Once something is pressed, later matches are ignored, so
 * a pass clicks at most once.
 */
#include "platform/devpanel/DevToolButtonPress.h"

namespace platform {

// Checked from best to worst outcome, so a press wins even if a disabled button with the label
// came earlier.
DevToolPressStatus DevToolButtonPress::Result() const {
    if (_pressed) {
        return DevToolPressStatus::Pressed;
    }
    if (!_pageSeen) {
        return DevToolPressStatus::NoPage;
    }
    return _disabledSeen ? DevToolPressStatus::ButtonDisabled : DevToolPressStatus::NoButton;
}

void DevToolButtonPress::BeginPage(std::string_view title) {
    // Page titles arrive with a colon, so "Run:" has to match a page given as "Run".
    if (!title.empty() && title.back() == ':') {
        title.remove_suffix(1);
    }
    _inPage = title == _page;
    _pageSeen = _pageSeen || _inPage;
}

bool DevToolButtonPress::Button(std::string_view text, bool enabled, bool invisible) {
    if (!_inPage || _pressed || invisible || text != _label) {
        return false;
    }
    if (!enabled) {
        // Only noted, so an enabled button with the same label later in the page can still be
        // pressed.
        _disabledSeen = true;
        return false;
    }
    _pressed = true;
    return true;
}

bool DevToolButtonPress::Toggle(bool value, std::string_view text) {
    // The page's own title toggle: open it so its body, and the button, are drawn.
    if (_inPage && !text.empty() && text.back() == ':' && text.substr(0, text.size() - 1) == _page) {
        // Opening the page does not count as the press.
        return true;
    }
    if (_inPage && !_pressed && text == _label) {
        _pressed = true;
        return !value;
    }
    return value;
}

int DevToolButtonPress::SelectionGrid(int selected, std::span<const std::string> texts, int) {
    if (!_inPage || _pressed) {
        return selected;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == _label) {
            _pressed = true;
            return static_cast<int>(i);
        }
    }
    return selected;
}

}  // namespace platform
