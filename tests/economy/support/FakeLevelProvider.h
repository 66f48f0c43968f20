// The campaign level as tests set it.
#pragma once

#include "battle/progress/ILevelProvider.h"

namespace economy_testing {

class FakeLevelProvider final : public brevok::Gameplays::ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    void Set(int value) {
        level = value;
        LevelNumChanged.Invoke(value);
    }
    int level = 1;
};

}  // namespace economy_testing
