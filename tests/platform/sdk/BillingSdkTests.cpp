// The billing stand-in's "confirm purchase" sheet over a UI, tapped by its buttons' names, and its
// signed receipts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/BillingSdk.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Answers purchases with pushed pointer events instead of calls into the SDK. SetUp connects the
// SDK and loads one product, Part finds objects in its canvas, Tap presses one, and the event
// handlers record the outcome in _pending and _failed.
class BillingSdkSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tap hands a layout position straight to the input, so camera, input and renderer share
        // one size.
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _input.SetScreenSize({1080.0f, 1920.0f});
        _input.Attach(_stepper.Loop());
        _draw.Attach(_stepper.Loop(), _renderer);
        RegisterUiComponents(_registry, _injectors);
        BillingSdk::Options options;
        options.standIn.folder = _folder.Path();
        _sdk = std::make_unique<BillingSdk>(_stepper.Loop(), _settings, &_ui, &_scene, options);
        _bag.Add(_sdk->PurchasePending, [this](const BillingOrder& order) { _pending.push_back(order); });
        _bag.Add(_sdk->PurchaseFailed, [this](const BillingFailedOrder& failed) { _failed.push_back(failed); });
        BillingCatalog catalog;
        catalog.products.push_back({"hard_pack_1", 0, "Gem Pack", "", 0, 0.99, {}, {{1, "Hard", 80.0, ""}}});
        _sdk->Connect();
        _sdk->FetchProducts(catalog);
        // Gives connecting and fetching a second of frames to finish, since the test buys without
        // waiting.
        _stepper.StepSeconds(1.0);
    }
    void TearDown() override {
        // Subscriptions go while the SDK that raises the events still exists, and the SDK goes
        // before the UI, scene and loop it was given.
        _bag.Clear();
        _sdk.reset();
    }

    // The path is relative to the SDK's canvas. Null means no such canvas or no such object, which
    // is also how the test sees that the sheet is gone.
    GameObject* Part(std::string_view path) {
        for (Canvas* canvas : _ui.SortedCanvases()) {
            if (canvas->GetGameObject().Name() == BillingSdk::CanvasName) {
                return canvas->GetGameObject().Find(path);
            }
        }
        return nullptr;
    }
    void Tap(std::string_view path) {
        // Without a fresh layout the centre read below could come from an outdated rectangle.
        _ui.UpdateLayout();
        GameObject* button = Part(path);
        // A failed ASSERT leaves Tap but not the calling test, whose own checks then run without
        // the tap.
        ASSERT_NE(button, nullptr) << path;
        const glm::vec2 at = RectTransform::Of(*button).WorldRect().Center();
        // Down and Up are pushed in separate frames, so the press is handled before the release
        // arrives.
        _input.Push({InputEventKind::Down, 0, at});
        _stepper.Step();
        _input.Push({InputEventKind::Up, 0, at});
        _stepper.Step(2);
    }

    testing_support::TempFolder _folder;
    // Members are built in this order and destroyed in reverse, so the stepper stands before those
    // that take its loop in their initializers.
    testing_support::FrameStepper _stepper;
    InMemorySettingsStore _settings;
    InputSystem _input;
    NullRenderer _renderer{{1080, 1920}};
    DrawQueue _draw;
    SortingLayers _layers;
    TextureCache _textures;
    TextSystem _text;
    TweenManager _tweens{_stepper.Loop()};
    ComponentRegistry _registry;
    di::ComponentInjectors _injectors;
    Assets _assets{_stepper.Loop(), _registry, Assets::DefaultRoot()};
    UiSystem _ui{UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    SceneManager _scenes{_stepper.Loop()};
    Scene& _scene = _scenes.CreateScene("billing");
    std::unique_ptr<BillingSdk> _sdk;
    SubscriptionBag _bag;
    std::vector<BillingOrder> _pending;
    std::vector<BillingFailedOrder> _failed;
};

TEST_F(BillingSdkSheetTest, TheSheetShowsTheProductAndWaitsForItsButtons) {
    // The reason is compared for rows that do not pay; Unknown in the confirm row is a filler.
    struct Case {
        std::string_view button;
        bool pays;
        BillingFailureReason reason;
    };
    const Case cases[] = {
        {"ConfirmPurchase/panel/cancel", false, BillingFailureReason::UserCancelled},
        {"ConfirmPurchase/panel/decline", false, BillingFailureReason::PaymentDeclined},
        {"ConfirmPurchase/panel/confirm", true, BillingFailureReason::Unknown},
    };
    for (const Case& c : cases) {
        // One SDK serves all three rows, so leftovers from the row before would spoil the counts
        // below.
        _pending.clear();
        _failed.clear();
        _sdk->PurchaseProduct("hard_pack_1");
        _stepper.StepSeconds(3.0);
        ASSERT_TRUE(_sdk->IsPurchaseShown()) << "no answer without a tap";
        GameObject* title = Part("ConfirmPurchase/panel/title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<Text>()->DisplayedText(), "Gem Pack (Brevok)");

        Tap(c.button);

        EXPECT_FALSE(_sdk->IsPurchaseShown()) << c.button;
        EXPECT_EQ(Part("ConfirmPurchase"), nullptr) << c.button;
        // A tap raises exactly one of the two events: confirm gives 1 pending and 0 failed, the
        // other buttons 0 and 1.
        ASSERT_EQ(_pending.size(), c.pays ? 1u : 0u) << c.button;
        ASSERT_EQ(_failed.size(), c.pays ? 0u : 1u) << c.button;
        if (c.pays) {
            const BillingOrderInfo& info = _pending[0].info;
            // Signs the receipt again with the key the SDK left in the settings store, so the
            // order must verify against that stored key.
            EXPECT_EQ(info.signature, BillingSdk::Sign(_settings.GetString(BillingSdk::ReceiptKeyKey), info.receipt));
        } else {
            EXPECT_EQ(_failed[0].reason, c.reason);
        }
    }
}

// Compares signatures with one another, not with a fixed text. The same input must repeat its
// result, while a longer key or one trailing space in the receipt must change it.
TEST(BillingSdkSignTest, SignaturesDependOnKeyAndReceipt) {
    const std::string signature = BillingSdk::Sign("key", "receipt");
    EXPECT_FALSE(signature.empty());
    EXPECT_EQ(signature, BillingSdk::Sign("key", "receipt"));
    EXPECT_NE(signature, BillingSdk::Sign("key2", "receipt"));
    EXPECT_NE(signature, BillingSdk::Sign("key", "receipt "));
}

}  // namespace
}  // namespace platform
