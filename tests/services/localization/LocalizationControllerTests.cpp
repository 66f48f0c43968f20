/*
 * Checks which language the localization controller settles on at start, how it changes on
 * request, and what it stores and announces. A fake wrapper plays the language library, settings
 * are kept in memory, and the controller's two signals are copied into a journal, so their order
 * can be compared as well as their number. The analytics handler listens to the same controller,
 * and its reports land in a recording tracker. A separate test covers the helper that picks out
 * ids missing from a known list.
 */
#include "services/localization/LocalizationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/info/IAppActionTracker.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/localization/LanguagesInspectorHelper.h"
#include "services/localization/LocalizationAnalyticsHandler.h"

namespace Dravik::Localization {
namespace {

// A library offering a fixed list, starting in its own pick.
class FakeWrapper final : public ILocalizationWrapper {
public:
    FakeWrapper(std::vector<std::string> languages, std::string pick)
        : _languages(std::move(languages)), _current(std::move(pick)) {}

    [[nodiscard]] std::vector<std::string> GetAllLanguages() const override { return _languages; }
    [[nodiscard]] std::string GetCurrentLanguage() const override { return _current; }
    // Accepts any name unchecked, so the refusal of an unknown language has to come from the
    // controller.
    void SetLanguage(std::string_view name) override { _current = std::string(name); }
    [[nodiscard]] bool IsSupportedLanguage(std::string_view name) const override {
        return std::find(_languages.begin(), _languages.end(), name) != _languages.end();
    }
    // Follows the current language, so the answer changes with SetLanguage.
    [[nodiscard]] bool IsRtl() const override { return IsRtl(_current); }
    [[nodiscard]] bool IsRtl(std::string_view name) const override { return name == "Arabic"; }

private:
    std::vector<std::string> _languages;
    std::string _current;
};

class RecordingAppActions final : public AppInfo::IAppActionTracker {
public:
    // Joins both parts with a colon, so a report about German reads "localization:German".
    void TrackAppAction(std::string_view id, std::string_view action) override {
        actions.push_back(std::string(id) + ":" + std::string(action));
    }
    std::vector<std::string> actions;
};

class LocalizationControllerTest : public ::testing::Test {
protected:
    // Starts the controller and its analytics handler the way the container does (controller first).
    void Start() {
        // Both subscriptions come before Initialize, because the start-up signals are raised
        // during that call.
        _controller.LanguageChanged.Subscribe([this](const std::string& name) { _journal.push_back("changed:" + name); });
        _controller.Initialized.Subscribe([this] { _journal.push_back("initialized"); });
        _controller.Initialize();
        _analytics.Initialize();
    }

    // The order of these members matters: the controller is built on the wrapper and the store,
    // and the handler on the controller. Destruction runs backwards, so none of them outlives what
    // it was given.
    FakeWrapper _wrapper{{"English", "Arabic", "German"}, "German"};
    platform::InMemorySettingsStore _store;
    LocalizationController _controller{_wrapper, _store};
    RecordingAppActions _appActions;
    Analytics::UserPropertiesBridge _userProperties;
    LocalizationAnalyticsHandler _analytics{_controller, _appActions, _userProperties};
    std::vector<std::string> _journal;
};

TEST_F(LocalizationControllerTest, TheStartUpRestoreKeepsStoresOrReplacesTheLanguage) {
    struct Case {
        const char* stored;  // nullptr: a first start
        const char* language;
        std::vector<std::string> journal;
        std::size_t reports;
    };
    // With nothing stored, the library's own pick is kept, saved and announced as a change. A
    // stored "Arabic" is restored without a change signal. "Klingon" is not in the library's list,
    // so the pick replaces it and the rest goes as on a first start. In each row there are as many
    // reports as journal entries.
    const Case cases[] = {
        {nullptr, "German", {"changed:German", "initialized"}, 2},
        {"Arabic", "Arabic", {"initialized"}, 1},
        {"Klingon", "German", {"changed:German", "initialized"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing stored");
        // Each row builds its own set of objects, so a language stored by one row cannot reach the
        // next.
        FakeWrapper wrapper({"English", "Arabic", "German"}, "German");
        platform::InMemorySettingsStore store;
        if (c.stored != nullptr) {
            // Has to be stored before the controller initializes, since that is when the saved
            // language is restored.
            store.SetString(LocalizationController::LanguageKey, c.stored);
        }
        LocalizationController controller(wrapper, store);
        RecordingAppActions appActions;
        Analytics::UserPropertiesBridge userProperties;
        LocalizationAnalyticsHandler analytics(controller, appActions, userProperties);
        std::vector<std::string> journal;
        controller.LanguageChanged.Subscribe([&](const std::string& name) { journal.push_back("changed:" + name); });
        controller.Initialized.Subscribe([&] { journal.push_back("initialized"); });
        // The handler is made eagerly with the controller and listens before the restore runs.
        analytics.Initialize();

        controller.Initialize();

        EXPECT_TRUE(controller.IsInitialized());
        EXPECT_EQ(controller.GetCurrentLanguage(), c.language);
        // In the "Klingon" row this shows that the unusable stored name has been overwritten.
        EXPECT_EQ(store.GetString(LocalizationController::LanguageKey), c.language);
        EXPECT_EQ(journal, c.journal);
        // Every report has to name the final language, so the expected list is one text repeated.
        EXPECT_EQ(appActions.actions,
                  std::vector<std::string>(c.reports, std::string("localization:") + c.language));
        // Done while the controller that the handler listens to still exists.
        analytics.Dispose();
    }
}

TEST_F(LocalizationControllerTest, TrySetLanguageRefusesUnknownNamesAndStoresAndTellsOnlyWithSave) {
    Start();
    // Start has already journaled the start-up signals, which would mix with those of the calls
    // below.
    _journal.clear();
    // Gives the store a known value, so that the unsaved change to Arabic can be seen to leave it
    // alone.
    _store.SetString(LocalizationController::LanguageKey, "German");

    EXPECT_FALSE(_controller.TrySetLanguage("Klingon", true));
    EXPECT_EQ(_controller.GetCurrentLanguage(), "German");

    // Without saving, the language and its direction switch at once, while the store keeps
    // "German" and no signal is raised.
    EXPECT_TRUE(_controller.TrySetLanguage("Arabic", false));
    EXPECT_EQ(_controller.GetCurrentLanguage(), "Arabic");
    EXPECT_TRUE(_controller.IsRtl());
    EXPECT_EQ(_store.GetString(LocalizationController::LanguageKey), "German");
    EXPECT_TRUE(_journal.empty());

    EXPECT_TRUE(_controller.TrySetLanguage("English", true));
    // Choosing the current language again is not skipped: it raises the signal once more, hence
    // two equal entries in the journal.
    EXPECT_TRUE(_controller.TrySetLanguage("English", true));
    EXPECT_EQ(_store.GetString(LocalizationController::LanguageKey), "English");
    EXPECT_EQ(_journal, (std::vector<std::string>{"changed:English", "changed:English"}));
    EXPECT_EQ(_appActions.actions.back(), "localization:English");
    _analytics.Dispose();
}

TEST(LanguagesInspectorHelperTest, ListsTheIdsOutsideTheKnownList) {
    // The known list is static, so it stays in force for later callers until it is filled again.
    LanguagesInspectorHelper::FillIds({"English", "German"});
    struct Case {
        std::vector<std::string> ids;
        const char* invalid;
        bool hasInvalid;
    };
    // The prefix is there even with nothing to report, so HasInvalidIds and not an empty text
    // tells the two states apart. Invalid ids keep the order in which they were given, and
    // "[NONE]" gets no exemption.
    const Case cases[] = {
        {{}, "Invalid ids: ", false},
        {{"English", "German"}, "Invalid ids: ", false},
        {{"Klingon", "English", "[NONE]"}, "Invalid ids: Klingon, [NONE]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invalid);
        EXPECT_EQ(LanguagesInspectorHelper::GetInvalidIds(c.ids), c.invalid);
        EXPECT_EQ(LanguagesInspectorHelper::HasInvalidIds(c.ids), c.hasInvalid);
    }
    // With an empty known list even "English" counts as invalid. This also keeps the ids of this
    // test from staying behind.
    LanguagesInspectorHelper::FillIds({});
    EXPECT_TRUE(LanguagesInspectorHelper::IsInvalidId("English"));
}

}  // namespace
}  // namespace Dravik::Localization
