/*
 * Setup finds the text, builds the term from the kind's member name and passes FormatImpact's
 * result as its parameter; FormatImpact picks the scale and the number of decimals, and Signed
 * does the rounding and adds the sign.
 */
#include "abilities/bonuses/ui/UIBonusCardTitleWidget.h"

#include <cmath>

#include <fmt/format.h>

#include "abilities/bonuses/IBonus.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::Bonuses::UI {
namespace {

// A sign, then the value rounded half away from zero to at most `decimals` places, trailing zeros dropped.
std::string Signed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding the magnitude before formatting sends halves up: 2.5 with 0 decimals gives "3",
    // where fmt alone would print "2".
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    std::string digits = fmt::format("{:.{}f}", rounded, decimals);
    // Zeros may go only after a decimal point: "12.50" becomes "12.5" and "25.00" becomes "25",
    // but a plain "10" must not shrink to "1".
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.back() == '.') {
            digits.pop_back();
        }
    }
    // The sign looks at the rounded value too, so -0.001 at 2 decimals reads "+0", not "-0".
    const bool negative = value < 0.0 && rounded != 0.0;
    return (negative ? "-" : "+") + digits;
}

}  // namespace

void UIBonusCardTitleWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBonusCardTitleWidget>(registry, "UIBonusCardTitleWidget")
        .Field("titleText", &UIBonusCardTitleWidget::_titleText);
}

std::string UIBonusCardTitleWidget::FormatImpact(EBonusType type, float modifier) {
    if (type == EBonusType::EXTRA_BASE) {
        return Signed(modifier, 0);
    }
    // The factor is a float: 1.25f - 1 is taken in double so it stays 25%, not 24.99%.
    return Signed((static_cast<double>(modifier) - 1.0) * 100.0, 2) + "%";
}

void UIBonusCardTitleWidget::Setup(const IBonus& bonus) {
    platform::Text* text = _titleText.Get();
    if (text == nullptr) {
        text = GetGameObject().GetComponent<platform::Text>();
    }
    if (text == nullptr) {
        return;
    }
    const EBonusType type = bonus.BonusType();
    text->SetTerm(std::string(TermPrefix) + std::string(BonusTypeExtensions::MemberName(type)),
                  {{ValueParameter, FormatImpact(type, bonus.Modifier())}});
}

}  // namespace brevok::Bonuses::UI
