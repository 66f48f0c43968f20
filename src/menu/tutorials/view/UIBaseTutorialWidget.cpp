#include "menu/tutorials/view/UIBaseTutorialWidget.h"

namespace Dravik::Tutorials {

void UIBaseTutorialWidget::Activate(const HighlightData&) {
    StartAnimation();
}

}  // namespace Dravik::Tutorials
