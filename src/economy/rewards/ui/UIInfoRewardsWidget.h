// The rewards popup's title and description: the show's localization terms (the title with its
// parameters), or the standard ones when the show's are not both given; when the standard ones are
// not valid either, the texts stay as they are. Parts: "title", "description" (texts). Fields
// "standardTitle", "standardDescription" (terms).
#pragma once

#include <string>

#include "economy/rewards/RewardsViewData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

namespace project::Rewards {

class UIInfoRewardsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct();

    void SetData(const LocalizationData& data);
    // Applies the standard texts.
    void ResetData() { SetData(_standardLocalizationData); }

private:
    void Apply(const LocalizationData& data);

    platform::Ref<platform::Text> _titleLocalize;
    platform::Ref<platform::Text> _descriptionLocalize;
    std::string _standardTitle;
    std::string _standardDescription;
    LocalizationData _standardLocalizationData;
};

}  // namespace project::Rewards
