/*
 * Draws the languages as a selection grid and hands a pick to the controller to switch and store.
 * The names and the current one are read once, at construction; _current then follows the picks
 * made here.
 */
#include "services/localization/LocalizationDevToolHandler.h"

#include <algorithm>

#include "platform/devpanel/IDevToolGui.h"
#include "services/localization/LocalizationController.h"

namespace Dravik::Localization {

LocalizationDevToolHandler::LocalizationDevToolHandler(platform::DevToolController* controller,
                                                       LocalizationController& localization)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _localization(localization),
      _languages(localization.GetAllLanguages()),
      _current(localization.GetCurrentLanguage()) {}

void LocalizationDevToolHandler::DrawGUI(platform::IDevToolGui& gui) {
    if (_languages.empty()) {
        return;
    }
    const auto found = std::find(_languages.begin(), _languages.end(), _current);
    const int selected = found != _languages.end() ? static_cast<int>(found - _languages.begin()) : 0;
    const int chosen = gui.SelectionGrid(selected, _languages, 2);
    // Only a different index within the list counts as a pick: with three languages and 0
    // selected, a result of 0, -1 or 3 changes nothing.
    if (chosen != selected && chosen >= 0 && chosen < static_cast<int>(_languages.size())) {
        _localization.TrySetLanguage(_languages[chosen], true);
        _current = _languages[chosen];
    }
}

}  // namespace Dravik::Localization
