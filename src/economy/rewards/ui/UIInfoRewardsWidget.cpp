/*
 * Writes localization terms into the title and description texts, choosing between the show's data
 * and a standard set. Construct packs the two configured terms into the same structure a show
 * uses, so SetData can check and apply both in one way. It must run before SetData, or there are
 * neither texts nor standard terms to use.
 */
#include "economy/rewards/ui/UIInfoRewardsWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace project::Rewards {

void UIInfoRewardsWidget::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIInfoRewardsWidget>(registry, "UIInfoRewardsWidget")
        .Field("standardTitle", &UIInfoRewardsWidget::_standardTitle)
        .Field("standardDescription", &UIInfoRewardsWidget::_standardDescription);
}

void UIInfoRewardsWidget::Construct() {
    // The configured terms are copied once, so a later change to the two strings has no effect.
    _standardLocalizationData.TitleLocalizedString = _standardTitle;
    _standardLocalizationData.DescriptionLocalizedString = _standardDescription;
    platform::GameObject& root = GetGameObject();
    _titleLocalize = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "title"));
    _descriptionLocalize =
        platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "description"));
}

// The choice is all or nothing: invalid data is replaced as a whole, so a show's title is not
// mixed with the standard description.
void UIInfoRewardsWidget::SetData(const LocalizationData& data) {
    if (data.IsValid()) {
        Apply(data);
    } else if (_standardLocalizationData.IsValid()) {
        Apply(_standardLocalizationData);
    }
}

void UIInfoRewardsWidget::Apply(const LocalizationData& data) {
    // Each text is handled by itself, so a missing title does not keep the description from being
    // set.
    if (platform::Text* title = _titleLocalize.Get()) {
        platform::LocalizationParameters parameters;
        for (const auto& [name, value] : data.TitleParameters) {
            parameters.emplace_back(name, value);
        }
        title->SetTerm(data.TitleLocalizedString, std::move(parameters));
    }
    if (platform::Text* description = _descriptionLocalize.Get()) {
        description->SetTerm(data.DescriptionLocalizedString);
    }
}

}  // namespace project::Rewards
