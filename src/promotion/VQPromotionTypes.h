#pragma once

#include <QString>

// The rule type names the system reads (the `type` column of `promotion_rule`).
namespace promotiontypes {
inline const QString ProductDiscount = QStringLiteral("PromotionProductDiscount");
inline const QString Gift = QStringLiteral("PromotionGift");
inline const QString SecondProductHalfPrice = QStringLiteral("PromotionSecondProductHalfPrice");
inline const QString ProductRedemption = QStringLiteral("PromotionProductRedemption");
inline const QString GradientDiscount = QStringLiteral("PromotionGradientDiscount");
inline const QString Combo = QStringLiteral("PromotionCombo");
inline const QString CashBack = QStringLiteral("PromotionCashBack");
} // namespace promotiontypes
