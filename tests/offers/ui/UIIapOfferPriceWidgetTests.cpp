// The old price of an offer's product: the price before the discount, rounded to a whole number
// with ties to even, written in place of the price text's number.
#include <gtest/gtest.h>

#include "offers/ui/UIIapOfferPriceWidget.h"

namespace offers_tests {
namespace {

using brevok::OfferSystem::UI::UIIapOfferPriceWidget;

TEST(UIIapOfferPriceWidgetTest, TheOldPriceUndoesTheDiscountInThePriceTextsOwnForm) {
    struct Case {
        const char* priceText;
        double price;
        float discount;
        const char* oldPrice;
    };
    const Case cases[] = {
        {"$4.99", 4.99, 50.0f, "$10"},
        {"$0.99", 0.99, 90.0f, "$10"},
        {"$2.50", 2.5, 0.0f, "$2"},
        {"$3.50", 3.5, 0.0f, "$4"},
        {"4.99$ or 4.99$", 4.99, 50.0f, "10$ or 10$"},
        {"2.99 $", 2.99, 70.0f, "10 $"},
        {"free", 0.0, 50.0f, "free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceText);
        EXPECT_EQ(UIIapOfferPriceWidget::OldPriceText(c.priceText, c.price, c.discount), c.oldPrice);
    }
}

}  // namespace
}  // namespace offers_tests
