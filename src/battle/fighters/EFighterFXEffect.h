// One-shot effects a fighter plays; the presentation shows them.
#pragma once

namespace brevok::Gameplays {

enum class EFighterFXEffect { NONE = 0, FLY = 10, HIT = 20, OCCUPY = 21, OVERFLOW = 22, EXPLOSION = 30 };

}  // namespace brevok::Gameplays
