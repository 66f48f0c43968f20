// The stars the player holds, cut to an integer and written with thousands separators, kept in step
// with the currency while enabled. Template field: "amountText" (Text; empty: this object's).
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace Quenby::Currencies {
class Currency;
}

namespace brevok::App::Albums::UI {

class UIAlbumStarsAmountCounter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Follows this currency from now on and shows its amount.
    void Setup(Quenby::Currencies::Currency& currency);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Subscribe();
    void Unsubscribe();

    platform::Ref<platform::Text> _amountText;
    Quenby::Currencies::Currency* _currency = nullptr;
    platform::SubscriptionId _updated = 0;
    bool _subscribed = false;
};

}  // namespace brevok::App::Albums::UI
