/*
 * Runs the whole consent flow in a test app: the GDPR window first, then the region check, the
 * consent form of a scripted SDK and the recorded decision. Tests start the provider, step frames
 * and press the buttons a player would, then read the log, the store and the provider's state. SDK
 * options have to be set before the app is started with them. Log lines serve as evidence of which
 * branch a step took, so their wording is part of what is checked.
 */
#include <gtest/gtest.h>

#include "ConsentTestApp.h"
#include "platform/ui/CanvasGroup.h"
#include "support/LogCapture.h"

namespace consent_tests {
namespace {

using platform::LogLevel;

constexpr std::string_view ManagerPrefix = "[Vexmar User Consent Manager] ";

// The folder and the fakes belong to the fixture, not to the app. Two apps started in one test
// therefore share their saved data, which is how a restart is played.
class VexmarConsentsProviderTest : public ::testing::Test {
protected:
    // A short delay makes the SDK answer some frames later, so the flow has to wait for it even in
    // the ordinary cases.
    VexmarConsentsProviderTest() { _fakes.sdkOptions.answerDelaySeconds = 0.1; }

    std::unique_ptr<ConsentTestApp> StartApp() {
        return std::make_unique<ConsentTestApp>(_fakes, _folder.Path());
    }

    // Accepts the GDPR window as soon as it can be pressed; false when none showed within a second.
    static bool AcceptGdpr(ConsentTestApp& app) {
        for (int frame = 0; frame < 60; ++frame) {
            app.Step();
            // The window may be absent or not yet ready for a press; both cases just try again in
            // the next frame. The step after a successful press lets the flow react before the
            // test goes on.
            if (platform::Button* accept = app.GdprAccept(); accept != nullptr && accept->Click()) {
                app.Step();
                return true;
            }
        }
        return false;
    }
    static bool AnswerForm(ConsentTestApp& app, bool acceptAll) {
        for (int frame = 0; frame < 60; ++frame) {
            app.Step();
            // Fails until the form is on screen, so polling it also waits for the form.
            if (app.Sdk().AnswerShownForm(acceptAll)) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] int Logged(LogLevel level, std::string_view text) const {
        // Adds the manager's prefix, so the tests give only the rest of the message.
        return _log.Count(level, std::string(ManagerPrefix) + std::string(text));
    }

    testing_support::TempFolder _folder;
    testing_support::LogCapture _log;
    ConsentFakes _fakes;
};

TEST_F(VexmarConsentsProviderTest, FirstStartRecordsTheDecisionAndTheNextStartSkipsTheGdprWindow) {
    {
        // The first app lives in its own block and is destroyed before the second one starts, so
        // the second can know only what was saved.
        auto app = StartApp();
        EXPECT_FALSE(app->Provider().HasUserConsent());
        platform::Task<bool> started = app->Provider().InitializeAsync();
        // Starting the flow is no decision; that comes only after the window has been accepted.
        EXPECT_FALSE(app->Provider().HasUserConsentDecision());

        ASSERT_TRUE(AcceptGdpr(*app));
        ASSERT_TRUE(AnswerForm(*app, true));
        app->Step(30);

        ASSERT_TRUE(started.IsCompleted());
        EXPECT_TRUE(app->Provider().IsInitialized());
        EXPECT_TRUE(app->Provider().HasUserConsent());
        EXPECT_EQ(app->Store().GetInt("privacy/has_consent"), 1);
        EXPECT_EQ(app->Store().GetInt("privacy/shown"), 1);
        EXPECT_EQ(app->Store().GetInt("cons"), 1);
        EXPECT_EQ(app->Store().GetString("constpver"), "1.0");
        EXPECT_EQ(app->Store().GetString("conscmp"), "05/20/2026 12:00:00");
        EXPECT_EQ(app->Store().GetString("IABTCF_PurposeConsents"), "1111111111");
        EXPECT_EQ(app->Resolve<platform::EndUserConsent>().AdsIntent(),
                  platform::EndUserConsent::Intent::Granted);
    }
    // Drops the first run's messages, so the counts below belong to the second start alone.
    _log.Clear();
    auto again = StartApp();
    EXPECT_TRUE(again->Provider().HasUserConsent());
    platform::Task<bool> started = again->Provider().InitializeAsync();
    again->Step(60);

    EXPECT_EQ(again->GdprAccept(), nullptr);
    EXPECT_EQ(Logged(LogLevel::Info, "Found GDPR consent, skip the step."), 1);
    EXPECT_EQ(Logged(LogLevel::Info, "CMP step skipped because consent status: 3"), 1);
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(again->Provider().HasUserConsent());
}

TEST_F(VexmarConsentsProviderTest, UnknownRegionAsksTheFormInsteadOfGrantingConsent) {
    // No region is stored and the SDK wants a form. An unknown region must not be taken for one
    // outside the list, so the form appears and the provider stays uninitialized until it is
    // answered.
    _fakes.sdkOptions.formRequired = true;
    auto app = StartApp();
    app->Provider().InitializeAsync().Forget();
    ASSERT_TRUE(AcceptGdpr(*app));
    app->Step(30);

    EXPECT_TRUE(app->Sdk().IsFormShown());
    EXPECT_EQ(Logged(LogLevel::Info, "Module decided, that CMP not required!"), 0);
    EXPECT_FALSE(app->Provider().IsInitialized());
}

TEST_F(VexmarConsentsProviderTest, CountryOutsideTheListNeedsNoFormAndGrantsEverySignal) {
    auto app = StartApp();
    // Today's cached lookup answers at once.
    app->Store().SetString("CMP_region_code", "us");
    // Code and date are written before the start because the flow reads them on its way. The date
    // equals the fake clock's day, so no lookup is needed.
    app->Store().SetString("CMP_date_country_fetched", "2026-05-20");
    app->Provider().InitializeAsync().Forget();
    ASSERT_TRUE(AcceptGdpr(*app));
    app->Step(30);

    EXPECT_EQ(Logged(LogLevel::Info, "Module decided, that CMP not required! Region is: us"), 1);
    EXPECT_EQ(Logged(LogLevel::Info, "CMP step skipped because consent status: 1"), 1);
    EXPECT_FALSE(app->Sdk().IsFormShown());
    EXPECT_TRUE(app->Provider().IsInitialized());
}

TEST_F(VexmarConsentsProviderTest, InitStepGivesUpOnTheSdkAfterFifteenSeconds) {
    _fakes.sdkOptions.neverAnswerUpdate = true;
    auto app = StartApp();
    platform::Task<bool> started = app->Provider().InitializeAsync();
    ASSERT_TRUE(AcceptGdpr(*app));

    // No error may be logged after 14.5 seconds, and exactly one after another second, which puts
    // the limit between the two.
    app->StepSeconds(14.5);
    EXPECT_EQ(Logged(LogLevel::Error, "Init step timed out"), 0);
    EXPECT_FALSE(started.IsCompleted());
    app->StepSeconds(1.0);

    EXPECT_EQ(Logged(LogLevel::Error, "Init step timed out"), 1);
    EXPECT_EQ(
        Logged(LogLevel::Error, "CMP step skipped because of the consent form SDK's initialization error."),
        1);
    app->Step(5);
    // A silent SDK delays the start but does not block it. With no form answer stamped, the form
    // remains open for a later start.
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_FALSE(app->Store().HasKey("conscmp"));
}

TEST_F(VexmarConsentsProviderTest, ConsentFormLoadGivesUpAfterTwentySecondsAndIgnoresTheLateAnswer) {
    // The answer comes 25 seconds after the request, past the limit of 20 but within the 26.5
    // seconds stepped after the window closes. The late callback really fires and has to be
    // ignored.
    _fakes.sdkOptions.loadDelaySeconds = 25.0;
    auto app = StartApp();
    platform::Task<bool> started = app->Provider().InitializeAsync();
    ASSERT_TRUE(AcceptGdpr(*app));

    app->StepSeconds(19.5);
    EXPECT_EQ(Logged(LogLevel::Info, "CMP form load timed out."), 0);
    app->StepSeconds(1.0);
    EXPECT_EQ(Logged(LogLevel::Info, "CMP form load timed out."), 1);
    app->StepSeconds(6.0);

    EXPECT_EQ(Logged(LogLevel::Info, "Consent form Load callback fired after timeout, ignoring."), 1);
    // The form must not pop up over a game that has already moved on.
    EXPECT_FALSE(app->Sdk().IsFormShown());
    EXPECT_TRUE(started.IsCompleted());
}

TEST_F(VexmarConsentsProviderTest, ClosedFormThatStaysRequiredEndsTheStepWithoutTheThirtyDayMark) {
    auto app = StartApp();
    platform::Task<bool> started = app->Provider().InitializeAsync();
    ASSERT_TRUE(AcceptGdpr(*app));
    // Dismissing is tried before each frame and succeeds once the form is up. The loop ends then,
    // or after 60 frames.
    for (int frame = 0; frame < 60 && !app->Sdk().DismissShownForm(); ++frame) {
        app->Step();
    }
    app->Step(30);

    EXPECT_EQ(Logged(LogLevel::Warning, "Consent form closed while the SDK still reports Required"), 1);
    EXPECT_TRUE(started.IsCompleted());
    // The stamp would silence the form for thirty days, so a form closed without an answer must
    // not write it.
    EXPECT_FALSE(app->Store().HasKey("conscmp"));
    // The GDPR acceptance is the decision, not the form's answer.
    EXPECT_TRUE(app->Provider().HasUserConsent());
}

TEST_F(VexmarConsentsProviderTest, GdprWindowIsInvisibleForFourFramesAndAcceptsOnce) {
    auto app = StartApp();
    app->Provider().InitializeAsync().Forget();
    app->Step();
    platform::Button* accept = app->GdprAccept();
    ASSERT_NE(accept, nullptr);
    platform::GameObject* window = app->App().Scenes().PersistentScene().Find("GdprCanvas/GDPRWindow");
    ASSERT_NE(window, nullptr);
    auto* group = window->GetComponent<platform::CanvasGroup>();
    // Together with the frame stepped above this makes four frames with the window present but
    // fully transparent. Two more frames bring it to full opacity.
    app->Step(3);
    EXPECT_EQ(group->Alpha(), 0.0f);
    app->Step(2);
    EXPECT_EQ(group->Alpha(), 1.0f);

    // Closing is refused until consent is given, and the window stays in place.
    EXPECT_FALSE(app->Manager().CloseGdprGameUI());
    EXPECT_NE(app->GdprAccept(), nullptr);
    EXPECT_TRUE(accept->Click());
    // The button still takes a second press, but the consent is received only once, as the single
    // log line shows.
    EXPECT_TRUE(accept->Click());
    EXPECT_EQ(Logged(LogLevel::Info, "GDPR consent received!"), 1);
}

}  // namespace
}  // namespace consent_tests
