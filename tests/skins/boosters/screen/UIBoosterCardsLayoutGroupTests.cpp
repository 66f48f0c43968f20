// The revealed cards' grid: rows of the column count, each row aligned on its own, the rows' block
// aligned vertically, and the group's sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "skins/boosters/screen/UIBoosterCardsLayoutGroup.h"
#include "support/HeadlessUi.h"

namespace brevok::Boosters {
namespace {

using platform::RectAxis;

// Places cards in a 400 by 1000 content object that carries the grid under test, then checks where
// a rebuild puts them. The constructor sets three columns, gaps of 10 across and 20 down, and 5 of
// padding above and below. Each test adds cards through AddCard, lays the group out and reads the
// positions back through Offset. The numbers the tests expect are worked out from those settings,
// so changing one setting shifts them.
class UIBoosterCardsLayoutGroupTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UIBoosterCardsLayoutGroupTest() : HeadlessUi("Grid") {
        _content = &_scene.CreateObject("content", &_canvas.GetGameObject());
        platform::RectTransform& rect = platform::RectTransform::Of(*_content);
        rect.SetSizeDelta({400.0f, 1000.0f});
        _group = &_content->AddComponent<UIBoosterCardsLayoutGroup>();
        _group->SetColumnCount(3);
        _group->SetSpacing({10.0f, 20.0f});
        _group->SetPadding({0.0f, 0.0f, 5.0f, 5.0f});
        _group->SetChildAlignment(platform::TextAnchor::UpperCenter);
    }

    // The size goes into the layout element's preferred sizes, which is where the grid finds it.
    // Cards are also kept in _cards in creation order, so an index there is the card's place in
    // the grid while all cards are active.
    platform::RectTransform& AddCard(float width = 100.0f, float height = 150.0f) {
        platform::GameObject& card =
            _scene.CreateObject("card" + std::to_string(_cards.size()), _content);
        platform::RectTransform& rect = platform::RectTransform::Of(card);
        auto& element = card.AddComponent<platform::LayoutElement>();
        element.SetPreferredSize(RectAxis::Horizontal, width);
        element.SetPreferredSize(RectAxis::Vertical, height);
        _cards.push_back(&rect);
        return rect;
    }

    // The card's left edge and top edge, measured inwards from the group's left and top.
    glm::vec2 Offset(const platform::RectTransform& card) const {
        const platform::Rect group = platform::RectTransform::Of(*_content).WorldRect();
        const platform::Rect rect = card.WorldRect();
        // World y grows upwards, so the card's top is subtracted from the group's top to give a
        // distance that grows downwards.
        return {rect.min.x - group.min.x, group.Max().y - rect.Max().y};
    }

    platform::GameObject* _content = nullptr;
    UIBoosterCardsLayoutGroup* _group = nullptr;
    std::vector<platform::RectTransform*> _cards;
};

TEST_F(UIBoosterCardsLayoutGroupTest, SevenCardsInThreeColumnsLayOutAsThreeThreeAndOne) {
    for (int i = 0; i < 7; ++i) {
        AddCard();
    }

    _group->RebuildImmediate();

    // Seven cards fill two rows and start a third. The rows begin at 5, then 5 + 150 + 20 = 175,
    // then 175 + 150 + 20 = 345.
    EXPECT_EQ(_group->RowCount(), 3);
    // Full rows are 3 x 100 + 2 x 10 = 320 wide, centred in 400; the last card alone is centred.
    const glm::vec2 expected[] = {{40, 5},   {150, 5},   {260, 5},   {40, 175}, {150, 175},
                                  {260, 175}, {150, 345}};
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        EXPECT_FLOAT_EQ(Offset(*_cards[i]).x, expected[i].x);
        EXPECT_FLOAT_EQ(Offset(*_cards[i]).y, expected[i].y);
        EXPECT_FLOAT_EQ(_cards[i]->Size().x, 100.0f);
        EXPECT_FLOAT_EQ(_cards[i]->Size().y, 150.0f);
    }
    auto& own = platform::RectTransform::Of(*_content);
    // The preferred width follows the widest row, 320, and not the 400 the object really has.
    EXPECT_FLOAT_EQ(platform::LayoutElement::SizesOf(own, RectAxis::Horizontal).preferred, 320.0f);
    EXPECT_FLOAT_EQ(platform::LayoutElement::SizesOf(own, RectAxis::Vertical).preferred, 5 + 3 * 150 + 2 * 20 + 5);
}

TEST_F(UIBoosterCardsLayoutGroupTest, ARowIsAsTallAsItsTallestCardAndCardsSitAtTheirRowsTop) {
    AddCard(100.0f, 150.0f);
    AddCard(100.0f, 200.0f);
    AddCard(100.0f, 150.0f);
    platform::RectTransform& next = AddCard(100.0f, 150.0f);

    _group->RebuildImmediate();

    EXPECT_FLOAT_EQ(Offset(*_cards[0]).y, 5.0f);
    EXPECT_FLOAT_EQ(Offset(*_cards[1]).y, 5.0f);
    // The second row starts below the 200 of the tallest card, at 225. Taking the first card's 150
    // would give 175.
    EXPECT_FLOAT_EQ(Offset(next).y, 5.0f + 200.0f + 20.0f);
}

TEST_F(UIBoosterCardsLayoutGroupTest, InactiveCardsTakeNoPlaceAndNoColumnsLayOutNothing) {
    for (int i = 0; i < 4; ++i) {
        AddCard();
    }
    // Three of the four cards stay active, so they fit one row, and the second card moves to the
    // row's first place at (400 - 320) / 2 = 40.
    _cards[0]->GetGameObject().SetActive(false);
    _group->RebuildImmediate();
    EXPECT_EQ(_group->RowCount(), 1);
    EXPECT_FLOAT_EQ(Offset(*_cards[1]).x, 40.0f);

    // Zero columns count as zero rows even with three active cards. The values below are read
    // without another RebuildImmediate, so the new column count has to show in them without one.
    _group->SetColumnCount(0);

    EXPECT_EQ(_group->RowCount(), 0);
    auto& own = platform::RectTransform::Of(*_content);
    EXPECT_FLOAT_EQ(platform::LayoutElement::SizesOf(own, RectAxis::Vertical).preferred, 10.0f)
        << "only the paddings";
}

}  // namespace
}  // namespace brevok::Boosters
