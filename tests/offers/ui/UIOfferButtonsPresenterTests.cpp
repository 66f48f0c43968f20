// The main menu's offer buttons: an offer in its display period gets one (also one listed before the
// menu or the offer system was there), a tap opens its popup once however often it is tapped, the
// button pops in with a countdown that a clock set back cannot lengthen, and it goes with the offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferPopupsRig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/ui/OfferButtonFactory.h"
#include "offers/ui/UIOfferButton.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIOfferButtonsPresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

OfferSpec Starter() {
    OfferSpec spec;
    spec.id = "starter_offer";
    spec.iapId = "brevok.starter_pack";
    spec.confirmOnClose = true;
    return spec;
}

// Shows the starter offer from the menu-entry window and closes it for good.
void ShowAndClose(OfferPopupsRig& w) {
    w.Ready();
    w.EnterMenu();
    w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
    w.AnswerConfirmation(true);
}

std::string Parameter(const platform::Text& text, const std::string& name) {
    for (const auto& [key, value] : text.Parameters()) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

TEST(UIOfferButtonsPresenterTest, AClosedOfferGetsAButtonWhoseTwoTapsOpenItsPopupOnce) {
    OfferPopupsRig w({Starter()});
    UIOfferButtonsPresenter& presenter = w.MakeButtonsPresenter();
    ShowAndClose(w);
    UIOfferButton* button = presenter.FindButton("starter_offer");
    ASSERT_NE(button, nullptr);
    platform::Button* tap = button->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(tap, nullptr);
    w.Frames(30);

    tap->Click();
    tap->Click();
    w.Frames(30);

    EXPECT_EQ(std::count(w.popups->spawned.begin(), w.popups->spawned.end(), "UIStarterOfferPopup"), 2);
    EXPECT_EQ(w.ShowReasons(), (std::vector<std::string>{"offer_start", "menu_offer_button"}));
    EXPECT_EQ(w.rig.store.GetInt("offer.offer_definition.starter_offer.shown_count", 0), 2);
    // Reopening and closing from the menu leaves the offer in its display period, with its button.
    w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
    w.AnswerConfirmation(true);
    EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "shown");
    EXPECT_EQ(presenter.FindButton("starter_offer"), button);
    tap->Click();
    w.Frames(30);
    EXPECT_EQ(std::count(w.popups->spawned.begin(), w.popups->spawned.end(), "UIStarterOfferPopup"), 3);
}

TEST(UIOfferButtonsPresenterTest, OffersListedBeforeThePresenterOrTheOfferSystemCameGetTheirButtons) {
    OfferPopupsRig w({Starter()});
    ShowAndClose(w);
    ASSERT_EQ(w.Get<OfferButtonsDisplayRegistry>().Offers().size(), 1u);

    UIOfferButtonsPresenter& presenter = w.MakeButtonsPresenter();
    const bool madeWithTheMenu = presenter.FindButton("starter_offer") != nullptr;
    w.slot.Detach(w.Get<OfferButtonsDisplayRegistry>());
    const std::size_t withoutOffers = presenter.ButtonCount();
    w.slot.Attach(w.Get<OfferButtonsDisplayRegistry>(), w.Get<OfferUiModelFactory>(), w.Get<OfferButtonFactory>());

    EXPECT_TRUE(madeWithTheMenu);
    EXPECT_EQ(withoutOffers, 0u);
    EXPECT_NE(presenter.FindButton("starter_offer"), nullptr);
    EXPECT_EQ(presenter.ButtonCount(), 1u);
}

TEST(UIOfferButtonsPresenterTest, AnOfferLeavingItsDisplayPeriodTakesItsButtonAlong) {
    OfferPopupsRig w({Starter()});
    UIOfferButtonsPresenter& presenter = w.MakeButtonsPresenter();
    ShowAndClose(w);
    ASSERT_NE(presenter.FindButton("starter_offer"), nullptr);
    platform::GameObject* object = &presenter.FindButton("starter_offer")->GetGameObject();
    platform::Ref<platform::GameObject> alive(*object);

    w.Get<OfferButtonsDisplayRegistry>().TryRemove(w.rig.Definition("starter_offer"));
    w.Frames(2);

    EXPECT_EQ(presenter.FindButton("starter_offer"), nullptr);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST(UIOfferButtonsPresenterTest, AButtonPopsInAndItsCountdownNeverShowsMoreThanTheOfferLasts) {
    OfferPopupsRig w({Starter()});
    UIOfferButtonsPresenter& presenter = w.MakeButtonsPresenter();
    w.Ready();
    w.EnterMenu();
    w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
    // The confirmation answers as it starts to hide: the offer enters shown and gets its button.
    w.popups->lastConfirmation->CloseButton()->Click();
    ASSERT_NE(presenter.FindButton("starter_offer"), nullptr);
    platform::GameObject& object = presenter.FindButton("starter_offer")->GetGameObject();
    platform::Text* timer = platform::FindPart<platform::Text>(object, "timer");
    ASSERT_NE(timer, nullptr);
    const float alphaAtStart = object.GetComponent<platform::CanvasGroup>()->Alpha();
    const float scaleAtStart = object.GetTransform().LocalScale().x;

    w.Frames(40);
    const std::string hoursLeft = Parameter(*timer, "HOURS");
    const std::string minutesLeft = Parameter(*timer, "MINUTES");
    w.rig.clock.AddMinutes(-120);
    w.Frames(3);

    EXPECT_FLOAT_EQ(alphaAtStart, 0.0f);
    EXPECT_FLOAT_EQ(scaleAtStart, 0.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    // The offer was closed at once on a frozen clock: a whole hour is left, also two hours earlier.
    EXPECT_EQ(hoursLeft, "1");
    EXPECT_EQ(minutesLeft, "0");
    EXPECT_EQ(Parameter(*timer, "HOURS"), "1");
    EXPECT_EQ(Parameter(*timer, "MINUTES"), "0");
}

}  // namespace
}  // namespace offers_tests
