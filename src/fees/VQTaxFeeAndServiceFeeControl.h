#pragma once

#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;
class VQNRefundData;
class VQObject;

// The tax fee and service fee of a sale's (or a refund's) lines and the net
// amount after them. One instance per computation: compute once, read the
// three results. Rates come from the store option row (percentages), the
// cloud flags 133 (sale prices include tax) and 132 (the service fee is
// taxed), and the tax percents of the products' tags (the highest wins).
// Nothing is rounded; a rate or amount that is not a number counts as 0.
class VQTaxFeeAndServiceFeeControl {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using RefundDatas = QList<std::shared_ptr<VQNRefundData>>;

    // Sale lines: the base of a line is its net amount.
    void computeTaxFeeAndServiceFeeWithoObjs(const Items& items, const platform::Decimal& originalNetAmount);
    // Refund lines: the base is the refunded share of the sold line (its net
    // amount x quantity / the line's quantity).
    void computeTaxFeeAndServiceFeeWithoObjs(const RefundDatas& refundDatas,
                                             const platform::Decimal& originalNetAmount);

    // Fills productUidAndTaxFeeRateMap for the working copies in objs.
    void initProductTaxFeeRateWithObjs(const QList<std::shared_ptr<VQObject>>& lines,
                                       const platform::Decimal& defaultTaxFeeRate);
    // The highest tax percent of the product's tags / 100; the default
    // without a taxed tag.
    static platform::Decimal taxFeeRateWithProductUid(std::int64_t productUid,
                                                      const platform::Decimal& defaultTaxFeeRate);
    // Sets serviceFee and taxFee; netAmount becomes the amount the fees are
    // added to (the pre-tax sum when prices include tax).
    void computeItemTaxFeesAndServiceFeeToNetAmount(platform::Decimal& netAmount);
    void computeTaxFeeAndServiceFeeBySLSalePriceTaxInclusiveToNetAmount(platform::Decimal& netAmount);
    void computeTaxFeeAndServiceFeeByNOSLSalePriceTaxInclusiveToNetAmount(platform::Decimal& netAmount);
    // One line: its rate from the map, its fee and (tax included) its amount
    // before tax.
    void computeItemTaxFeeBySLSalePriceTaxInclusiveWithProductUid(std::int64_t productUid,
                                                                  const platform::Decimal& itemNetAmount,
                                                                  platform::Decimal& itemTaxFeeRate,
                                                                  platform::Decimal& itemTaxFee,
                                                                  platform::Decimal& preTaxAmount) const;
    void computeItemTaxFeeByNOSLSalePriceTaxInclusiveWithProductUid(std::int64_t productUid,
                                                                    const platform::Decimal& itemNetAmount,
                                                                    platform::Decimal& itemTaxFeeRate,
                                                                    platform::Decimal& itemTaxFee) const;

    platform::Decimal taxFee = platform::Decimal::zero();
    platform::Decimal serviceFee = platform::Decimal::zero();
    platform::Decimal resNetAmount = platform::Decimal::notANumber();
    // Working copies of the caller's lines (VQItem or VQNRefundData), with
    // each line's `taxFeeRate` and `taxFee` written (on a refund line's copy
    // of its sold line). The caller's own lines are never changed.
    QList<std::shared_ptr<VQObject>> objs;
    // Product uid as decimal text -> tax rate as a fraction.
    QHash<QString, platform::Decimal> productUidAndTaxFeeRateMap;
    platform::Decimal taxFeeRate = platform::Decimal::zero();
    platform::Decimal serviceFeeRate = platform::Decimal::zero();
    bool isSLSalePriceTaxInclusive = false;
    bool isServiceFeeTaxInclusive = false;
    platform::Decimal originalNetAmount = platform::Decimal::notANumber();

private:
    void computeCopies(const platform::Decimal& netAmount);
};
