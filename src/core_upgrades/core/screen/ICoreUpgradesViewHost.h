// Where the core upgrades screen's view announces itself: the menu scene makes the view after the
// app's services exist, so the view hands itself to the screen's controller when it wakes and takes
// itself back when destroyed.
#pragma once

namespace brevok::CoreUpgrades {

class UICoreUpgradesView;

class ICoreUpgradesViewHost {
public:
    virtual ~ICoreUpgradesViewHost() = default;
    // The view is awake; it stays valid until Detach.
    virtual void Attach(UICoreUpgradesView& view) = 0;
    virtual void Detach(UICoreUpgradesView& view) = 0;
};

}  // namespace brevok::CoreUpgrades
