/*
 * Forwards the initialize and dispose hooks to the pages through raw pointers, which must stay
 * valid until Dispose has run.
 */
#include "platform/devpanel/DevToolPages.h"

#include "platform/devpanel/BaseDevToolHandler.h"

namespace platform {

void DevToolPages::Initialize() {
    for (BaseDevToolHandler* page : _pages) {
        page->InitializeHook();
    }
}

void DevToolPages::Dispose() {
    for (auto it = _pages.rbegin(); it != _pages.rend(); ++it) {
        (*it)->DisposeHook();
    }
}

}  // namespace platform
