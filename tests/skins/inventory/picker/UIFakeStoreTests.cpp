// The skins picker over the shipped popup and card templates and the real skin services: the page's
// order and appearance, and what a tap highlights, equips and saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/InventoryUiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "skins/inventory/picker/UIFakeStore.h"
#include "skins/inventory/picker/UIPreviewer.h"
#include "skins/inventory/picker/UIStoreElement.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

class InertPart final : public platform::Component {
public:
    std::vector<std::string> backButtons;
};

class UIFakeStoreTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    void SetUp() override {
        _registry.Register<InertPart>("UIHideByBackButton").Field("backButtons", &InertPart::backButtons);
        platform::GameObject& popup = Make("ui/inventory/skins_picker");
        popup.SetActive(true);
        _picker = platform::FindPart<UIFakeStore>(popup, "panel/fighters/page");
        ASSERT_NE(_picker, nullptr);
        // Every kind of skin on one page, so locked skins come between unlocked ones in the query.
        _picker->FilterSkinTypes.clear();
        Frame();
    }

    [[nodiscard]] std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const UIStoreElement* element : _picker->Elements()) {
            ids.push_back(element->Skin()->Id());
        }
        return ids;
    }
    UIStoreElement& Element(const std::string& id) {
        for (UIStoreElement* element : _picker->Elements()) {
            if (element->Skin()->Id() == id) {
                return *element;
            }
        }
        ADD_FAILURE() << id;
        return *_picker->Elements().front();
    }
    static float Scale(const UIStoreElement& element) {
        return element.GetGameObject().GetTransform().LocalScale().x;
    }
    Quenby::SkinSystem::SkinSystem& Skins() { return _rig.Get<Quenby::SkinSystem::SkinSystem>(); }

    UIFakeStore* _picker = nullptr;
};

TEST_F(UIFakeStoreTest, APageShowsUnlockedSkinsFirstAndScalesTheCardsInOneAfterAnother) {
    EXPECT_EQ(Ids(), (std::vector<std::string>{"scout", "hut", "blue", "classic", "chief", "knight", "fort", "red",
                                               "boss"}));
    // The first opening after start shows the cards at once; the page's equipped skins are highlighted
    // in turn, so the last one keeps the highlight.
    for (const UIStoreElement* element : _picker->Elements()) {
        EXPECT_FLOAT_EQ(Scale(*element), 1.0f) << element->Skin()->Id();
    }
    EXPECT_EQ(_picker->SelectedInTab(), &Element("chief"));
    EXPECT_TRUE(Element("scout").IsCurrent());
    EXPECT_TRUE(Element("knight").IsLocked());

    const std::vector<std::string> before = Ids();
    _picker->OpenPage(0, false);
    EXPECT_EQ(Ids(), before) << "the page shown is not filled again";
    EXPECT_FLOAT_EQ(Scale(*_picker->Elements()[1]), 1.0f);

    // Another page fills with the effect: card i waits 0.1 s x (i + 1), then grows over 0.15 s.
    _picker->OpenPage(1, false);
    ASSERT_EQ(Ids(), before);
    EXPECT_FLOAT_EQ(Scale(*_picker->Elements()[0]), 0.0f);
    Frame(16);  // 0.27 s
    EXPECT_FLOAT_EQ(Scale(*_picker->Elements()[0]), 1.0f);
    EXPECT_GT(Scale(*_picker->Elements()[1]), 0.0f);
    EXPECT_FLOAT_EQ(Scale(*_picker->Elements()[2]), 0.0f);
}

TEST_F(UIFakeStoreTest, ATapHighlightsALockedSkinOnlyAndEquipsAndSavesAnUnlockedOne) {
    UIStoreElement& knight = Element("knight");
    knight.Clicked.Invoke(knight);
    EXPECT_EQ(_picker->SelectedInTab(), &knight);
    EXPECT_TRUE(Skins().IsSelected(_rig.Skin("scout")));
    EXPECT_FALSE(Element("chief").IsSelected());

    _rig.Get<Skins::SkinLockStateService>().SetLockedState(_rig.Skin("knight"), false);
    knight.Clicked.Invoke(knight);
    EXPECT_TRUE(Skins().IsSelected(_rig.Skin("knight")));
    EXPECT_TRUE(knight.IsCurrent());
    EXPECT_FALSE(Element("scout").IsCurrent()) << "the equipped panel moves";
    EXPECT_NE(_store.GetString("current_skin").find("knight"), std::string::npos) << "current_skin is saved";
}

}  // namespace
}  // namespace brevok::Inventory
