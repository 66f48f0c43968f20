/*
 * Exercises the consent flow without a UI: request the info update, load the form, show it, then
 * answer or dismiss it from code. The fixture's Make builds the SDK on a shared store and a
 * temporary folder, and Await turns each callback into an error text by stepping frames, where an
 * empty text means success. Status and purpose string are then checked along with the journal
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdk/ConsentFormSdk.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Status = ConsentFormSdk::ConsentStatus;

class ConsentFormSdkTest : public ::testing::Test {
protected:
    // Folder and answer delay replace whatever the caller set. The two null arguments leave the
    // SDK without UI or scene, so tests answer the form through its methods.
    std::unique_ptr<ConsentFormSdk> Make(ConsentFormSdkOptions options) {
        options.standIn.folder = _folder.Path();
        options.answerDelaySeconds = 0.1;
        return std::make_unique<ConsentFormSdk>(_stepper.Loop(), _store, nullptr, nullptr, options);
    }
    // Runs call(done) and steps until done ran; the error text it got.
    std::string Await(const std::function<void(ConsentFormSdk::Completed)>& call) {
        std::optional<std::string> error;
        call([&error](const std::string& text) { error = text; });
        // Gives up after 60 frames, so a callback that never comes fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 60 && !error; ++frame) {
            _stepper.Step();
        }
        EXPECT_TRUE(error.has_value());
        // The fallback is not empty, so a missing answer cannot pass for success.
        return error.value_or("<no answer>");
    }
    std::string Journal() const {
        std::ifstream file(_folder.Path() / std::string(ConsentFormSdk::FileName));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    testing_support::FrameStepper _stepper;
    testing_support::TempFolder _folder;
    InMemorySettingsStore _store;
};

TEST_F(ConsentFormSdkTest, AnsweredFormStoresThePurposeStringAndIsObtainedOnTheNextStart) {
    ConsentFormSdkOptions options;
    options.appKey = "pub-secret-1234";
    auto sdk = Make(options);
    EXPECT_EQ(Await([&](auto done) { sdk->RequestConsentInfoUpdate(done); }), "");
    EXPECT_EQ(sdk->GetConsentStatus(), Status::Required);
    EXPECT_EQ(Await([&](auto done) { sdk->LoadConsentForm(done); }), "");

    std::optional<std::string> closed;
    sdk->ShowConsentForm([&closed](const std::string& error) { closed = error; });
    ASSERT_TRUE(sdk->IsFormShown());
    EXPECT_TRUE(sdk->AnswerShownForm(false));
    _stepper.Step(10);

    EXPECT_EQ(closed, std::optional<std::string>(""));
    EXPECT_EQ(_store.GetString(ConsentFormSdk::PurposeConsentsKey), "0000000000");
    EXPECT_EQ(sdk->GetConsentStatus(), Status::Obtained);
    // The app key set above must stay out of the journal. The next check finds the recorded
    // answer, which proves that the journal was not simply empty.
    EXPECT_EQ(Journal().find("pub-secret"), std::string::npos);
    EXPECT_NE(Journal().find("reject_all"), std::string::npos);
    sdk.reset();
    // The new instance has made no request, so its status must come from what the first one saved.
    EXPECT_EQ(Make({})->GetConsentStatus(), Status::Obtained);
}

TEST_F(ConsentFormSdkTest, SwitchedFailuresAnswerWithAnError) {
    // A failed update also makes the load fail, while a form that is not required counts as an
    // error in neither step.
    struct Case {
        const char* name;
        void (*arrange)(ConsentFormSdkOptions&);
        bool failsUpdate;
        bool failsLoad;
    };
    const Case cases[] = {
        {"update", [](ConsentFormSdkOptions& o) { o.failUpdate = true; }, true, true},
        {"load", [](ConsentFormSdkOptions& o) { o.failLoad = true; }, false, true},
        {"not required", [](ConsentFormSdkOptions& o) { o.formRequired = false; }, false, false},
    };
    for (const Case& c : cases) {
        ConsentFormSdkOptions options;
        c.arrange(options);
        // The store outlives each SDK, so a status saved by one row must not reach the next.
        _store.DeleteAll();
        auto sdk = Make(options);
        EXPECT_EQ(!Await([&](auto done) { sdk->RequestConsentInfoUpdate(done); }).empty(), c.failsUpdate)
            << c.name;
        EXPECT_EQ(!Await([&](auto done) { sdk->LoadConsentForm(done); }).empty(), c.failsLoad) << c.name;
    }
}

TEST_F(ConsentFormSdkTest, ShowWithoutALoadedFormFailsAndDismissKeepsTheStatus) {
    auto sdk = Make({});
    EXPECT_NE(Await([&](auto done) { sdk->ShowConsentForm(done); }), "");
    Await([&](auto done) { sdk->RequestConsentInfoUpdate(done); });
    Await([&](auto done) { sdk->LoadConsentForm(done); });
    sdk->ShowConsentForm([](const std::string&) {});
    EXPECT_TRUE(sdk->DismissShownForm());
    EXPECT_FALSE(sdk->IsFormShown());
    // Dismissing closes the form without recording a choice, so consent is still required.
    EXPECT_EQ(sdk->GetConsentStatus(), Status::Required);
}

}  // namespace
}  // namespace platform
