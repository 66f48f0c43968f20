// A coin pack: a plain store item sold for gems. Fields: those of UIStoreItem.
#pragma once

#include "economy/store/ui/UIStoreItem.h"

namespace brevok::Store {

class UISoftPackStoreItem final : public UIStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);
};

}  // namespace brevok::Store
