// The game's side of purchases joined to the app: payouts granted as the economy's rewards, the
// rewards popup, the loading and error popups of the menu shell, the facade's payout converter, the
// Settings' restore button over the facade and, with the developer panel, the "Purchases" page.
#pragma once

namespace platform::di {
class Container;
}

namespace project {

// After the purchases library (InstallPurchasesBindings) and the menu shell, rewards and Settings.
void InstallPurchasesGameBindings(platform::di::Container& container, bool devPanel);

}  // namespace project
