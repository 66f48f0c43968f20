/*
 * Each default construction takes one 64-bit draw from the shared generator.
 */
#include "battle/core/BattleRandom.h"

#include "app/random/RandomExtensions.h"

namespace brevok::Gameplays {

BattleRandom::BattleRandom() : _random(app::RandomExtensions::Generator().NextU64()) {}

}  // namespace brevok::Gameplays
