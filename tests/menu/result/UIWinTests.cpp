// The win screen's root: which widgets hear the screen's moments and its reward buttons' events.
#include "menu/result/win/UIWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/signals/EventUIDispatcher.h"
#include "menu/MenuUiFixture.h"
#include "menu/result/IWinScreenController.h"
#include "menu/result/ResultScreenControllers.h"
#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/ui/View.h"
#include "support/LogCapture.h"

namespace brevok::Menu {
namespace {

// Gives fixed answers and grants nothing. These tests look only at who is notified, so the screen
// just needs some controller to pass to its widgets.
class FakeWinScreenController final : public IWinScreenController {
public:
    [[nodiscard]] const std::vector<project::Rewards::RewardEntityData>& CurrentLevelRewards()
        const override {
        return _rewards;
    }
    [[nodiscard]] bool IsLastStageOnLevel() const override { return true; }
    void ShowStarted() override {}
    void HideStarted() override {}
    [[nodiscard]] int GetRewardMultiplier() const override { return 3; }
    void ApplyMultipliedReward(project::Rewards::ERewardType, std::string_view, app::ECostType,
                               int) override {}
    [[nodiscard]] int GetLevelReward(project::Rewards::ERewardType, std::string_view) const override {
        return 0;
    }
    [[nodiscard]] bool ShowMultiplyContainer() const override { return false; }

private:
    // Stays empty, but must be a member because CurrentLevelRewards returns a reference to it.
    std::vector<project::Rewards::RewardEntityData> _rewards;
};

// Writes each moment it hears as "<object name> <moment>". All recorders share one journal, so it
// holds the order between widgets as well as the order of the moments.
class RecordingWidget final : public UIBaseWinScreenWidget {
public:
    void OnShowStarted(IWinScreenController&) override { Record("show"); }
    void OnHideStarted() override { Record("hide"); }
    void OnContinueClicked() override { Record("continue"); }
    void OnRewardPreparationStarted() override { Record("preparation"); }
    void OnRewardIssued(bool) override { Record("issued"); }
    void OnRewardRequested(app::ECostType, int) override { Record("requested"); }

    // Has to be set before the screen raises anything, as Record dereferences it unchecked; SetUp
    // does so right after adding the widget.
    std::vector<std::string>* journal = nullptr;

private:
    void Record(const char* moment) { journal->push_back(GetGameObject().Name() + " " + moment); }
};

// A reward button whose payment the test raises.
class TestRewardButton final : public UIBaseGetRewardButtonWidget {
public:
    // Raises preparation, issued and requested in that order without a click, so the tests need
    // neither an ad nor a wallet.
    void Pay() {
        InvokeRewardPreparationStartedEvent();
        InvokeRewardIssuedEvent(true);
        InvokeRewardRequestedEvent(app::ECostType::ADS, 1);
    }

protected:
    // The click and state hooks stay empty, leaving Pay as the only source of events.
    void OnButtonClickedInternal() override {}
    void InternalUpdateState() override {}
};

class UIWinTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
        _signals.Initialize();
        platform::GameObject& root = _scene.CreateObject("WINScreen", &_canvas.GetGameObject());
        _view = &root.AddComponent<platform::View>();
        _view->SetId("BATTLE", "WIN");
        for (const char* name : {"active", "inactive_part", "disabled"}) {
            auto& widget = _scene.CreateObject(name, &root).AddComponent<RecordingWidget>();
            widget.journal = &_journal;
        }
        // Two different switches are set up here. "inactive_part" has its object off but its
        // widget still enabled, while "disabled" has its object on and its widget off.
        root.Find("inactive_part")->SetActive(false);
        root.Find("disabled")->GetComponent<RecordingWidget>()->SetEnabled(false);
        _button = &_scene.CreateObject("button", &root).AddComponent<TestRewardButton>();
        _win = &root.AddComponent<UIWin>();
        // UIWin is added after the widgets and the button are in place under the root.
        _win->Construct(_controllers, _signals);
        _view->Hide(true);
        // The controller is set only after the first hide. The tests expect a journal that begins
        // with "active show", so that hide must not reach the widgets.
        _controllers.Set(&_controller, nullptr);
    }

    void TearDown() override {
        // The screen is destroyed while the signals and controllers it was constructed with still
        // exist; the signals are disposed after it.
        platform::DestroyImmediate(_view->GetGameObject());
        _signals.Dispose();
    }

    Gameplays::EventUIDispatcher _signals{_ui.Signals()};
    ResultScreenControllers _controllers;
    FakeWinScreenController _controller;
    platform::View* _view = nullptr;
    UIWin* _win = nullptr;
    TestRewardButton* _button = nullptr;
    std::vector<std::string> _journal;
};

TEST_F(UIWinTest, AWidgetHearsTheScreenByItsOwnSwitchWhateverItsObjectsState) {
    _view->Show(true);
    _button->Pay();
    _view->Hide(true);

    // Ten entries: five moments, each heard by "active" and then "inactive_part", the order in
    // which they were created. "disabled" is missing throughout, so the widget's own switch
    // decides and not its object's.
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"active show", "inactive_part show", "active preparation",
                                        "inactive_part preparation", "active issued", "inactive_part issued",
                                        "active requested", "inactive_part requested", "active hide",
                                        "inactive_part hide"}));
}

TEST_F(UIWinTest, RewardEventsAfterTheBattlesControllerIsGoneReachNoWidget) {
    testing_support::LogCapture log;
    _view->Show(true);
    // Drops the "show" entries recorded while the controller was still there, so whatever is left
    // at the end came from Pay.
    _journal.clear();
    // The battle's mode scene unloads with its controller while the screen is still up.
    _controllers.Clear(&_controller, nullptr);

    _button->Pay();

    EXPECT_TRUE(_journal.empty());
    // Looks for the warning anywhere in the captured lines, so other messages may surround it.
    // Only the start of its text is matched, and the wording after the colon is free to change.
    bool warned = false;
    for (const testing_support::LogCapture::Line& line : log.Lines()) {
        warned = warned || line.text.find("UIWin->OnRewardRequested:") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace brevok::Menu
