/*
 * Sets the shown mark to 1, the one value WasInfoShown accepts as shown.
 */
#include "albums/core/data/AlbumsPrefsProvider.h"

namespace brevok::App::Albums {

void AlbumsPrefsProvider::MarkInfoAsShown(bool autoSave) {
    _store.SetInt(PrefsKeys::shown_info, 1);
    if (autoSave) {
        _store.Save();
    }
}

}  // namespace brevok::App::Albums
