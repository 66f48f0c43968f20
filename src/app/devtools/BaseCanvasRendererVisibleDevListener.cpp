/*
 * Switches a listener off at Awake unless IsAvailable answers true.
 */
#include "app/devtools/BaseCanvasRendererVisibleDevListener.h"

namespace app {

void BaseCanvasRendererVisibleDevListener::Awake() {
    if (!IsAvailable()) {
        SetEnabled(false);
    }
}

}  // namespace app
