#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

void VQNRetailShoppingCartViewModel::printLabel()
{
    if (modeDataList && !modeDataList->isEmpty()) {
        if (popupPrintLabelControllerBlock)
            popupPrintLabelControllerBlock();
        return;
    }
    platform::Prompts::shared().alert({QString(), VQInternationalControl::localizedText(QStringLiteral("请先选好进货商品")),
                                       {{VQInternationalControl::localizedText(QStringLiteral("OK"))}}},
                                      [](int) {});
}
