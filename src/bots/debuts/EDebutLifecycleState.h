// The states of a bot's opening, how a debut step ended, and the actions of other owners a step
// can wait for.
#pragma once

namespace brevok::Bots {

enum class EDebutLifecycleState { NOT_STARTED = 0, RUNNING = 1, PAUSED = 2, CANCELED = 3, COMPLETED = 4 };

enum class EDebutStepActionCompletion { SUCCESS = 0, ABORTED = 1 };

enum class EOwnerDebutActionType {
    NONE = 0,
    SENT_FIGHTERS = 11,
    ATTACK_OWNER = 12,
    CAPTURED_BUILDING = 21,
    LOST_BUILDING = 22
};

}  // namespace brevok::Bots
