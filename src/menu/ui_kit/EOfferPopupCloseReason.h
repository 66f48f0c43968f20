// Why a popup of the offers (or a popup built from the same widgets) is asked to close: the player
// closed it (close button or back button), its product was bought, or its offer expired.
#pragma once

namespace brevok::UIKit {

enum class EOfferPopupCloseReason { NONE = 0, CLICKED = 10, PURCHASED = 20, EXPIRED = 30 };

}  // namespace brevok::UIKit
