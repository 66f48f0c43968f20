// A headless UI with the offer popups' components registered: Make builds a template given as JSON
// text under the canvas, so a test sets a widget's fields the way a popup template does.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "menu/ui_kit/UIKitComponents.h"
#include "offers/system/OfferUIModel.h"
#include "offers/ui/OfferUIComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessUi.h"

namespace offers_tests {

class OfferUiFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    OfferUiFixture() : HeadlessUi("offers") {
        brevok::UIKit::RegisterUIKitComponents(_registry, _injectors);
        brevok::OfferSystem::UI::RegisterOfferUIComponents(_registry, _injectors);
    }

    platform::GameObject& Make(std::string_view json) {
        auto parsed = platform::Template::Parse(json, "test");
        EXPECT_NE(parsed, nullptr);
        platform::GameObject* made = platform::Templates(_registry).Instantiate(*parsed, _scene, &_canvas.GetGameObject());
        EXPECT_NE(made, nullptr);
        return *made;
    }

    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 1.0 / 60.0); }

    static brevok::OfferSystem::OfferUIModel Model(bool isFirstTimeShown) {
        return brevok::OfferSystem::OfferUIModel("starter_offer", "brevok.starter_pack", "UIStarterOfferPopup", "",
                                                 true, app::DateTime(), nullptr, "menu_enter_windows_queue",
                                                 isFirstTimeShown);
    }
};

}  // namespace offers_tests
