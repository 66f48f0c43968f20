// Offers the spin tutorial when the wheel opens and a spin can be paid. Main thread only.
#pragma once

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace brevok::App::LuckyWheel {

class WheelSpinsCurrencyController;

// Adds no fields; being a type of its own, it lets injection ask for this starter's config by
// type.
struct LuckyWheelSpinTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {};

// ShouldStart is the one piece of start logic added here; the public methods satisfy the interface
// by forwarding to the template base.
class LuckyWheelSpinTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<LuckyWheelSpinTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const LuckyWheelSpinTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialSystem&, WheelSpinsCurrencyController&>;
    LuckyWheelSpinTutorialStarter(const LuckyWheelSpinTutorialStarterConfig& config,
                                  Dravik::Tutorials::TutorialSystem& tutorials,
                                  WheelSpinsCurrencyController& currency)
        : BaseTutorialStarter(config, tutorials), _currency(currency) {}

    // The qualified call skips virtual dispatch. Without the BaseTutorialStarter prefix it would
    // find this override again and recurse without end; the same holds for the two methods below.
    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // The config is enabled and a spin can be paid.
    [[nodiscard]] bool ShouldStart() const override;

private:
    // Not owned, so it has to outlive the starter. It is asked at each ShouldStart, so tickets
    // gained or spent since the last opening count.
    WheelSpinsCurrencyController& _currency;
};

}  // namespace brevok::App::LuckyWheel
