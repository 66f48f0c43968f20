/*
 * Places the older settings panel from its shipped layout and checks its single instance, its
 * toggles, the buttons it shows and the section label. The fixture starts the container in SetUp,
 * and Place then instantiates the panel with injection and runs its first frames. Toggles are
 * compared with the store, the sound manager and the popup's provider, since they all share the
 * same switches. Only one panel may exist at a time, so a test that needs another must destroy the
 * previous one first.
 */
#include "menu/settings/UISettingsOld.h"

#include <gtest/gtest.h>

#include <string>

#include "SettingsUiFixture.h"
#include "app/prefs/PrefsExtensions.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/audio/SoundsKeys.h"
#include "services/vibrations/VibrationsController.h"
#include "support/LogCapture.h"

namespace brevok::Menu {
namespace {

using Dravik::AppInfo::ERuntimePlatform;

// The shipped older panel, injected as a scene that placed it would be.
class UISettingsOldTest : public menu_tests::SettingsUiFixture {
protected:
    // Runs after the base constructor has made its bindings, so everything the panel injects can
    // be resolved when it is placed.
    void SetUp() override { _container.Start(); }

    // Places the panel and runs its first frames; the panel is null once it has destroyed itself.
    platform::Ref<platform::GameObject> Place() {
        platform::GameObject* panel =
            _ui.Instantiate("ui/menu/settings_old", _canvas.GetGameObject(), &_container);
        EXPECT_NE(panel, nullptr);
        // Taken before the frames run, because a rejected panel destroys itself during them and
        // the raw pointer would then dangle.
        platform::Ref<platform::GameObject> placed(panel);
        panel->SetActive(true);
        Frame(2);
        return placed;
    }
    // The path must lead to an object with a Button, as neither lookup is checked for null.
    static void Click(platform::GameObject& panel, const char* path) {
        panel.Find(path)->GetComponent<platform::Button>()->Click();
    }
};

TEST_F(UISettingsOldTest, ASecondPanelLogsAnErrorAndDestroysItselfWhileTheFirstStays) {
    platform::Ref<platform::GameObject> first = Place();
    // Capturing starts after the first panel is placed, so the one error counted below comes from
    // the second.
    testing_support::LogCapture log;

    const platform::Ref<platform::GameObject> second = Place();

    EXPECT_EQ(second.Get(), nullptr);
    ASSERT_NE(first.Get(), nullptr);
    // The rejected panel must not have replaced or cleared the instance on its way out.
    EXPECT_EQ(UISettingsOld::Instance(), first.Get()->GetComponent<UISettingsOld>());
    EXPECT_EQ(log.Errors().size(), 1u);
    Click(*first.Get(), "sound");
    EXPECT_FALSE(UISettingsOld::Instance()->IsSoundEnabled()) << "the first one still works";
}

TEST_F(UISettingsOldTest, ItsTogglesFlipTheSameSwitchesAsThePopup) {
    platform::GameObject& panel = *Place().Get();
    auto& manager = _container.Resolve<platform::SoundManager>();
    auto& vibrations = _container.Resolve<Dravik::Vibrations::VibrationsController>();
    // Confirms that sound starts on with nothing stored; otherwise the click below would switch it
    // on instead of off.
    ASSERT_TRUE(panel.Find("sound/on")->ActiveSelf());

    Click(panel, "sound");
    Click(panel, "music");
    Click(panel, "vibro");

    EXPECT_EQ(_store.GetInt(UISettingsOld::SOUND_VOLUME), 0);
    EXPECT_EQ(_store.GetInt(UISettingsOld::MUSIC_VOLUME), 0);
    EXPECT_TRUE(manager.IsBusMuted(Dravik::Audio::SoundsKeys::GAMEPLAY_SOUNDS));
    EXPECT_TRUE(manager.IsBusMuted(Dravik::Audio::SoundsKeys::UI_SOUNDS));
    EXPECT_TRUE(manager.AllPlaylistsMuted());
    EXPECT_FALSE(vibrations.IsEnabled());
    EXPECT_FALSE(_container.Resolve<SoundsSettingProvider>().GetState()) << "the popup's provider agrees";
    for (const char* toggle : {"sound", "music", "vibro"}) {
        EXPECT_FALSE(panel.Find(std::string(toggle) + "/on")->ActiveSelf()) << toggle;
        EXPECT_TRUE(panel.Find(std::string(toggle) + "/off")->ActiveSelf()) << toggle;
    }
}

TEST_F(UISettingsOldTest, ItsButtonsShowByPlatformRatingAndConsentSupport) {
    struct Case {
        ERuntimePlatform platform;
        bool rated;
        bool gdpr;
        bool restore;
        bool rateUs;
    };
    // Restore is expected on IPhone only, and rate us only while the game is unrated. Android is
    // the rated row, so both buttons are hidden there.
    const Case cases[] = {
        {ERuntimePlatform::IPhone, false, true, true, true},
        {ERuntimePlatform::Android, true, false, false, false},
        {ERuntimePlatform::Desktop, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        _platform.current = c.platform;
        _consent.gdpr = c.gdpr;
        // Exactly one of the two forms is supported in each row, so showing both buttons or
        // neither would fail.
        _consent.consent = !c.gdpr;
        // Written in every row, false included, because the store is shared by the whole loop and
        // would keep the rating from the Android row.
        app::PrefsExtensions::SetBool(_store, Dravik::Ratings::RateUs::WasRatedKey, c.rated);

        // Platform, consent and rating are all set by this point, since the panel picks its
        // buttons while it is being placed.
        platform::GameObject& panel = *Place().Get();

        EXPECT_EQ(panel.Find("restore")->ActiveSelf(), c.restore);
        EXPECT_EQ(panel.Find("rate_us")->ActiveSelf(), c.rateUs);
        EXPECT_EQ(panel.Find("gdpr")->ActiveSelf(), c.gdpr);
        EXPECT_EQ(panel.Find("consent")->ActiveSelf(), !c.gdpr);
        if (c.restore) {
            Click(panel, "restore");
            EXPECT_EQ(_restore.placements.back(), "settings");
        }
        // Without this and the frame that follows, the next row's panel would count as a second
        // one and destroy itself.
        platform::Destroy(panel);
        Frame();
    }
}

TEST_F(UISettingsOldTest, ASectionWithDefaultValuesShowsTwoX) {
    platform::GameObject& band = _scene.CreateObject("section", &_canvas.GetGameObject());
    auto& label = _scene.CreateObject("label", &band).AddComponent<platform::Text>();

    // No values are assigned to the section, so the label shows its default multiplier: 2 becomes
    // "2X". The label child is created first, so it is there when the section looks for it.
    auto& section = band.AddComponent<Section>();
    Frame();

    EXPECT_EQ(label.DisplayedText(), "2X");
    EXPECT_EQ(section.Mult(), 2);
}

}  // namespace
}  // namespace brevok::Menu
