// The consent provider's configuration asset: whether start-up waits for the decision.
#pragma once

namespace Dravik::Consents {

struct ConsentConfig {
    bool _isNecessaryToWaitConsent = true;
};

}  // namespace Dravik::Consents
