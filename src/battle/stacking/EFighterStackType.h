/*
 * Classes a stack as below, at or above the base.
 */
#pragma once

namespace brevok::Gameplays {

enum class EFighterStackType { Small = 0, Standard = 1, Big = 2 };

}  // namespace brevok::Gameplays
