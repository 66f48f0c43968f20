/*
 * Adds the mode's own start condition; availability is asked only while the rules have not been
 * shown.
 */
#include "daily/operations/menu/DailyOperationsTutorialStarter.h"

#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"

namespace brevok::App::DailyOperations {

bool DailyOperationsTutorialStarter::ShouldStart() const {
    return !_prefs.WasInfoShown() && _availableStateProvider.IsAvailableState();
}

}  // namespace brevok::App::DailyOperations
