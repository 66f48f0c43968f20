// A feature configuration asset whose values remote configuration may replace with a JSON text.
//
// Derived configs list their fields in WriteFields / ReadFields (see JsonDataRecord.h) and
// call FromJson with the remote text unless IsIgnoreRemoteConfig. Owned by the app's assets;
// main thread only.
#pragma once

#include "app/configs/JsonDataRecord.h"

namespace app {

class BaseJsonDataConfig : public detail::JsonDataRecord {
public:
    using JsonDataRecord::JsonDataRecord;
};

}  // namespace app
