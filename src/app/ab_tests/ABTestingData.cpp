/*
 * Keeps no copy of the pair, so Test and Group return what the store holds at that moment.
 */
#include "app/ab_tests/ABTestingData.h"

#include "platform/store/ISettingsStore.h"

namespace Dravik::ABTesting {

std::string ABTestingData::Test() const {
    return _store.GetString("ab_testing_test");
}

std::string ABTestingData::Group() const {
    return _store.GetString("ab_testing_group");
}

void ABTestingData::Save(std::string_view test, std::string_view group) {
    _store.SetString("ab_testing_test", test);
    _store.SetString("ab_testing_group", group);
    // One flush after both writes covers the pair.
    _store.Save();
}

}  // namespace Dravik::ABTesting
