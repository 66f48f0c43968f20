/*
 * Opens the settings popup through the injected spawner and checks which of its parts are active
 * for a given platform, rating state, consent support and restore availability. A test sets the
 * fixture's members (_platform, _store, _consent, _restore) first, then opens a popup and looks up
 * objects by their path under its root. Clicks are judged by what the fixture's members recorded.
 * Tests that loop over cases close the popup at the end of each turn, because OpenPopups covers
 * the whole fixture and not just the current case.
 */
#include "menu/settings/UISettingsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsUiFixture.h"
#include "app/prefs/PrefsExtensions.h"
#include "platform/ui/Button.h"

namespace brevok::Menu {
namespace {

using Dravik::AppInfo::ERuntimePlatform;
using Dravik::Ratings::RateUs;

// Child names under panel/variants. ActiveVariants walks them in this order, so comparing its
// result with a one-element vector also proves that the other variants are inactive.
constexpr const char* Variants[] = {"ios", "android", "android_rate_us", "common"};

// The shipped settings popup, spawned and injected as the main menu's button spawns it.
class UISettingsPopupTest : public menu_tests::SettingsUiFixture {
protected:
    // The container is started before the spawner is resolved from it. The pointer is borrowed and
    // is not deleted here.
    void SetUp() override {
        _container.Start();
        _spawner = &_container.Resolve<IGamePopupDiSpawnService>();
    }

    UISettingsPopup& Open() {
        // Spawning and showing are two calls here. The half second after Show lets the popup open
        // before a test reads its state.
        UISettingsPopup* popup = _spawner->SpawnPopup<UISettingsPopup>(UISettingsPopup::POPUP_NAME, true);
        EXPECT_NE(popup, nullptr);
        popup->Show();
        Seconds(0.5);
        return *popup;
    }
    // Hides whatever is open and lets half a second pass, so the next case starts with no popup on
    // screen.
    void CloseAll() {
        for (platform::Popup* popup : OpenPopups()) {
            popup->Hide();
        }
        Seconds(0.5);
    }
    // The variants now active, by name.
    static std::vector<std::string> ActiveVariants(UISettingsPopup& popup) {
        std::vector<std::string> active;
        for (const char* name : Variants) {
            platform::GameObject* variant = popup.GetGameObject().Find(std::string("panel/variants/") + name);
            // A variant that can't be found counts as inactive, so a renamed child shows up as a
            // missing name in the comparison.
            if (variant != nullptr && variant->ActiveSelf()) {
                active.emplace_back(name);
            }
        }
        return active;
    }
    // The path starts at the popup's root, for example "panel/variants/android_rate_us/rate_us";
    // it is printed when nothing is found there.
    static platform::Button& ButtonAt(UISettingsPopup& popup, const std::string& path) {
        platform::GameObject* object = popup.GetGameObject().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<platform::Button>();
    }

    IGamePopupDiSpawnService* _spawner = nullptr;
};

TEST_F(UISettingsPopupTest, TheVariantFollowsThePlatformAndWhetherThePlayerRated) {
    struct Case {
        ERuntimePlatform platform;
        bool rated;
        const char* variant;
    };
    // The rated flag matters on Android only: it turns android_rate_us into android, while iPhone
    // gives ios for both values. Desktop stands for the platforms without a variant of their own
    // and gets common.
    const Case cases[] = {
        {ERuntimePlatform::IPhone, false, "ios"},
        {ERuntimePlatform::IPhone, true, "ios"},
        {ERuntimePlatform::Android, false, "android_rate_us"},
        {ERuntimePlatform::Android, true, "android"},
        {ERuntimePlatform::Desktop, false, "common"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant + std::string(c.rated ? " rated" : " not rated"));
        _platform.current = c.platform;
        // Written to the store under the key RateUs itself defines, before the popup opens, so the
        // popup finds it as a saved rating.
        app::PrefsExtensions::SetBool(_store, RateUs::WasRatedKey, c.rated);

        UISettingsPopup& popup = Open();

        EXPECT_EQ(ActiveVariants(popup), std::vector<std::string>{c.variant});
        // Compares addresses: the current content must sit on the very object found at the
        // variant's path. An active variant with the content taken from another one would fail
        // here.
        EXPECT_EQ(&popup.CurrentContent()->GetGameObject(),
                  popup.GetGameObject().Find(std::string("panel/variants/") + c.variant));
        CloseAll();
    }
}

TEST_F(UISettingsPopupTest, TheConsentButtonsShowAsTheProviderSupportsThem) {
    struct Case {
        bool gdpr;
        bool consent;
    };
    // All four combinations, so each flag is seen to drive its own container and not the other
    // one.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.gdpr) + "/" + std::to_string(c.consent));
        _consent.gdpr = c.gdpr;
        _consent.consent = c.consent;
        // The list grows with each click that opens something, so entries of the previous case
        // would spoil the comparison below.
        _consent.opened.clear();

        UISettingsPopup& popup = Open();
        platform::GameObject& common = popup.CurrentContent()->GetGameObject();

        EXPECT_EQ(common.Find("gdpr/container")->ActiveSelf(), c.gdpr);
        EXPECT_EQ(common.Find("consent/container")->ActiveSelf(), c.consent);
        // Both buttons are clicked in every case, the hidden ones too. With {true, false} the
        // expected list is just "gdpr"; with both flags set it is "gdpr", "consent", in click
        // order.
        ButtonAt(popup, "panel/variants/common/gdpr/container/button").Click();
        ButtonAt(popup, "panel/variants/common/consent/container/button").Click();
        std::vector<std::string> opened;
        if (c.gdpr) {
            opened.emplace_back("gdpr");
        }
        if (c.consent) {
            opened.emplace_back("consent");
        }
        EXPECT_EQ(_consent.opened, opened) << "a hidden button opens nothing";
        CloseAll();
    }
}

TEST_F(UISettingsPopupTest, RestoreShowsOnlyWhenAvailableAndRestoresForTheSettingsPlacement) {
    // The order matters: the unavailable case comes first and clicks nothing, so the placements
    // hold exactly one entry when they are compared.
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        _restore.available = available;

        UISettingsPopup& popup = Open();
        platform::GameObject* restore = popup.GetGameObject().Find("panel/restore");

        ASSERT_NE(restore, nullptr);
        EXPECT_EQ(restore->ActiveSelf(), available);
        if (available) {
            restore->GetComponent<platform::Button>()->Click();
            EXPECT_EQ(_restore.placements, std::vector<std::string>{"settings"});
        }
        CloseAll();
    }
    // The nickname waits for PvP player data.
    EXPECT_FALSE(Open().GetGameObject().Find("panel/nickname")->ActiveSelf());
}

TEST_F(UISettingsPopupTest, RatingFromTheSettingsSwapsTheVariantInPlaceAndTheBackKeyWaitsForTheAnswer) {
    struct Case {
        bool rated;
        const char* variantAfter;
    };
    for (const Case& c : {Case{true, "android"}, Case{false, "android_rate_us"}}) {
        SCOPED_TRACE(c.variantAfter);
        // Drops the rating the previous case may have stored, so the popup starts again on
        // android_rate_us, whose button is clicked below.
        _store.DeleteAll();
        _platform.current = ERuntimePlatform::Android;
        UISettingsPopup& popup = Open();

        ButtonAt(popup, "panel/variants/android_rate_us/rate_us").Click();
        ASSERT_TRUE(_rateUsPopup.IsOpen());
        EXPECT_EQ(_rateUsPopup.placements.back(), UISettingsPopup::SETTINGS_NOT_RATED);
        Back();
        EXPECT_EQ(OpenPopups().size(), 1u) << "the back key leaves the popup open while rate-us waits";

        _rateUsPopup.Answer(c.rated, c.rated ? 5 : 0);
        // One frame lets the popup take in the answer before its variants are read.
        Frame();

        EXPECT_EQ(ActiveVariants(popup), std::vector<std::string>{c.variantAfter});
        ASSERT_EQ(OpenPopups().size(), 1u);
        EXPECT_EQ(&OpenPopups().front()->GetGameObject(), &popup.GetGameObject())
            << "the same popup, not a new one";
        Back();
        EXPECT_TRUE(OpenPopups().empty()) << "after the answer the back key closes it again";
        Seconds(0.5);
    }
}

TEST_F(UISettingsPopupTest, ASecondTapWhileThePopupIsOpenOpensNoSecondOne) {
    platform::GameObject& buttonObject = _scene.CreateObject("settings", &_canvas.GetGameObject());
    auto& button = buttonObject.AddComponent<platform::Button>();
    auto& opener = buttonObject.AddComponent<UISettingsOpener>();
    // The opener is built by hand on a bare button, so it gets its spawner through a direct
    // Construct call, which has to come before the first click.
    opener.Construct(*_spawner);

    button.Click();
    UISettingsPopup* first = opener.SettingsPopup();
    // No time passes between the two clicks, so the second one arrives while the first popup is
    // still opening. The pointer taken in between must be unchanged afterwards.
    button.Click();
    Seconds(0.5);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(opener.SettingsPopup(), first);
    EXPECT_EQ(OpenPopups().size(), 1u);

    // Once closed, the next tap opens it again.
    Back();
    Seconds(0.5);
    ASSERT_TRUE(OpenPopups().empty());
    button.Click();
    Seconds(0.5);
    EXPECT_EQ(OpenPopups().size(), 1u);
}

}  // namespace
}  // namespace brevok::Menu
