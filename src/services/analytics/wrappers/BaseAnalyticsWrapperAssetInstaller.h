// The base of the wrapper installers the analytics installer lists: each binds one back end's
// wrapper and companions into the app container.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::Analytics {

class BaseAnalyticsWrapperAssetInstaller : public platform::di::IInstaller {};

}  // namespace Dravik::Analytics
