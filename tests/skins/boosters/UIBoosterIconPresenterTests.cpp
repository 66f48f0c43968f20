// The booster icons: a booster reward's icon is its style's icon, and the placement presenter shows
// the icon of the booster its placement gives, hidden and out of the layout when there is none.
#include <gtest/gtest.h>

#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterRewardIcons.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/UIBoosterIconPresenter.h"
#include "support/HeadlessUi.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;

// The icons provider is constructed with a source of skin icons. The tests here ask for booster
// icons only, so an empty answer will do.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

class UIBoosterIconPresenterTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    // Sets up three ways to a style: booster_1 keeps the helper's blue, booster_2 is moved to
    // gold, and the fallback definition names a style that the styles config lacks. Only booster_2
    // has a placement.
    UIBoosterIconPresenterTest()
        : HeadlessUi("boosters"),
          _collection({Booster("booster_1", 1, 1, {}), []() {
                           BoosterConfig gold = Booster("booster_2", 1, 1, {});
                           // The drops are passed back as they are, so only the style changes.
                           gold.SetBalance("gold", gold.DropsData());
                           return gold;
                       }()},
                      []() {
                          BoosterConfig spare = Booster("spare", 1, 1, {});
                          spare.SetBalance("no_such_style", spare.DropsData());
                          return spare;
                      }()),
          _placements({{EBoosterPlacement::PVP_LEVEL_WIN, "booster_2"}}),
          _styles({{"blue", {}, {}, "images/boosters/blue_icon.png", ""}, {"gold", {}, {}, "images/boosters/gold_icon.png", ""}},
                  {"fallback", {}, {}, "images/boosters/fallback_icon.png", ""}),
          _configurator(_collection, _placements),
          _boosterIcons(_configurator, _styles),
          _icons(_iconsConfig, _skinIcons, &_boosterIcons) {}
    // The presenter and its icon refer to the configurator and the icons provider, which are
    // members of this fixture. The destructor's body runs before the members are destroyed, so the
    // object goes while they still exist. The pointer is null when a test has already destroyed
    // it.
    ~UIBoosterIconPresenterTest() override {
        if (_presenter != nullptr) {
            platform::DestroyImmediate(_presenter->GetGameObject());
        }
    }

    // A presenter with its icon, canvas group and layout element, inactive until the test enables it.
    UIBoosterIconPresenter& MakePresenter(EBoosterPlacement placement) {
        platform::GameObject& object = _scene.CreateObject("presenter", &_canvas.GetGameObject());
        // Switched off before the components are added. On an active object the presenter could be
        // enabled before its placement and references below are set.
        object.SetActive(false);
        _group = &object.AddComponent<platform::CanvasGroup>();
        _layout = &object.AddComponent<platform::LayoutElement>();
        _image = &object.AddComponent<platform::Image>();
        UIBoosterIcon& icon = object.AddComponent<UIBoosterIcon>();
        icon._boosterImage = *_image;
        icon.Construct(_icons);
        // A further call overwrites this pointer and the three component pointers, so a test that
        // needs a second presenter has to destroy the first one itself.
        _presenter = &object.AddComponent<UIBoosterIconPresenter>();
        _presenter->SetBoosterPlacement(placement);
        _presenter->_boosterIcon = icon;
        _presenter->_canvasGroup = *_group;
        _presenter->_layoutElement = *_layout;
        return *_presenter;
    }

    testing_support::LogCapture _log;
    // The order of these members matters: the configurator is built from the collection and the
    // placements, the booster icons from the configurator and the styles, and the icons provider
    // from the last three before it.
    BoosterConfigCollection _collection;
    BoosterPlacementsConfig _placements;
    BoosterStylesConfig _styles;
    BoosterConfigurator _configurator;
    BoosterRewardIcons _boosterIcons;
    project::Rewards::RewardsIconsConfig _iconsConfig;
    NoSkinIcons _skinIcons;
    project::Rewards::RewardsIconsProvider _icons;
    platform::CanvasGroup* _group = nullptr;
    platform::LayoutElement* _layout = nullptr;
    platform::Image* _image = nullptr;
    UIBoosterIconPresenter* _presenter = nullptr;
};

TEST_F(UIBoosterIconPresenterTest, ABoosterRewardShowsItsStylesIcon) {
    using project::Rewards::ERewardType;
    // The id leads to the definition, its style gold, and from there to that style's icon.
    EXPECT_EQ(_icons.GetRewardIconSprite(ERewardType::SKINS_BOOSTER, "booster_2"), "images/boosters/gold_icon.png");
    EXPECT_EQ(_icons.GetRewardIconSprite(ERewardType::SKINS_BOOSTER, "booster_1"), "images/boosters/blue_icon.png");
    // An unknown booster takes the fallback definition, whose style is unknown: the fallback style.
    EXPECT_EQ(_icons.GetRewardIconSprite(ERewardType::SKINS_BOOSTER, "booster_9"),
              "images/boosters/fallback_icon.png");
    // Built without the optional source of booster icons, the provider answers with an empty name
    // and not with the fallback style's icon.
    project::Rewards::RewardsIconsProvider withoutBoosters(_iconsConfig, _skinIcons);
    EXPECT_EQ(withoutBoosters.GetRewardIconSprite(ERewardType::SKINS_BOOSTER, "booster_2"), "");
}

TEST_F(UIBoosterIconPresenterTest, APlacementWithABoosterShowsItsIconOnceInjectedAndEnabled) {
    UIBoosterIconPresenter& presenter = MakePresenter(EBoosterPlacement::PVP_LEVEL_WIN);
    // Enabled before it has a configurator, the presenter has nothing to look up with and leaves
    // the image alone.
    presenter.GetGameObject().SetActive(true);
    EXPECT_EQ(_image->SpriteName(), "");

    // The object is already active, so no further enable follows: this call itself has to bring
    // the icon up.
    presenter.Construct(_configurator);

    EXPECT_EQ(_image->SpriteName(), "images/boosters/gold_icon.png");
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    EXPECT_FALSE(_layout->IgnoreLayout());
    // Every enable looks again.
    _placements.SetBalance({{EBoosterPlacement::PVP_LEVEL_WIN, "booster_1"}});
    // The placement now names booster_1. Going off and on again causes the new lookup, with no
    // second Construct.
    presenter.GetGameObject().SetActive(false);
    presenter.GetGameObject().SetActive(true);
    EXPECT_EQ(_image->SpriteName(), "images/boosters/blue_icon.png");
}

TEST_F(UIBoosterIconPresenterTest, APlacementWithoutABoosterOrAnotherPlacementHidesTheIcon) {
    struct Case {
        EBoosterPlacement placement;
        std::size_t warnings;
    };
    // The first placement is a supported one without an entry, so the icon is hidden silently.
    // NONE is not supported and is hidden with one warning.
    for (const Case& c : {Case{EBoosterPlacement::PVP_LEAGUE_COLLECT, 0}, Case{EBoosterPlacement::NONE, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        _log.Clear();
        UIBoosterIconPresenter& presenter = MakePresenter(c.placement);
        // Here the order is the reverse of the test above, with the configurator given before the
        // first enable. Both orders have to work.
        presenter.Construct(_configurator);

        presenter.GetGameObject().SetActive(true);

        EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
        EXPECT_TRUE(_layout->IgnoreLayout());
        // The exact count matters: one warning for NONE means one lookup, not one in Construct and
        // another on enable. It also guards the call to front() below.
        ASSERT_EQ(_log.Warnings().size(), c.warnings);
        if (c.warnings > 0) {
            EXPECT_NE(_log.Warnings().front().find(
                          "UIBoosterIconPresenter->TryGetBoosterConfig: Unsupported booster placement 'NONE'"),
                      std::string::npos);
        }
        // The next round makes its own presenter and would lose this one. The pointer is cleared
        // so that the destructor does not destroy the object a second time.
        platform::DestroyImmediate(presenter.GetGameObject());
        _presenter = nullptr;
    }
}

}  // namespace
}  // namespace brevok::Boosters
