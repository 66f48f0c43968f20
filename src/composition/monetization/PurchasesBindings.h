// The purchases library joined to the app: the billing stand-in's online services as the start-up step
// before "iap", the facade under the Store's seam and the step "iap", the store wrapper over the
// billing stand-in, the catalog (configs/iap_catalog.json), the registry and the analytics, with the
// settings in configs/purchases.json.
#pragma once

#include <filesystem>

namespace platform::di {
class Container;
}

namespace project {

// The purchases library in the app container; assetsRoot holds configs/purchases.json.
void InstallPurchasesBindings(platform::di::Container& container, const std::filesystem::path& assetsRoot);

}  // namespace project
