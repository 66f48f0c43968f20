#include "monetization/consent/ConsentFlowLauncher.h"

#include "platform/core/Log.h"

namespace Dravik::Consents {

void ConsentFlowLauncher::Initialize() {
    // Not awaited: the flow waits for the player, and its failure is logged when the task ends.
    _provider.InitializeAsync().Forget();
    platform::Log::Info("ConsentFlowLauncher", "Initialize", "consent flow started");
}

}  // namespace Dravik::Consents
