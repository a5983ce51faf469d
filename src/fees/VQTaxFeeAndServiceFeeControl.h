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
class VQUserOption;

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
    // The same with the store option row the caller has already read (none:
    // no rates), so that a pricing run reads it once.
    void computeTaxFeeAndServiceFeeWithoObjs(const Items& items, const platform::Decimal& originalNetAmount,
                                             const std::shared_ptr<VQUserOption>& userOption);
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
    // The same for many products at once, each uid asked once, all in one
    // database block: product uid -> rate.
    static QHash<std::int64_t, platform::Decimal> taxFeeRatesWithProductUids(const QList<std::int64_t>& productUids,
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
    // Off: sale lines are only read, no copies are made and `objs` stays
    // empty (for callers that want the three amounts only). Refund lines are
    // always copied.
    bool makeWorkingCopies = true;
    // Product uid as decimal text -> tax rate as a fraction.
    QHash<QString, platform::Decimal> productUidAndTaxFeeRateMap;
    platform::Decimal taxFeeRate = platform::Decimal::zero();
    platform::Decimal serviceFeeRate = platform::Decimal::zero();
    bool isSLSalePriceTaxInclusive = false;
    bool isServiceFeeTaxInclusive = false;
    platform::Decimal originalNetAmount = platform::Decimal::notANumber();

private:
    // A line as the sums see it: the sale line read, the amount it adds and
    // where its rate and fee are written (none when only read).
    struct WorkLine {
        const VQItem* sold = nullptr;
        platform::Decimal base;
        VQItem* target = nullptr;
    };
    void computeLines(const platform::Decimal& netAmount, const std::shared_ptr<VQUserOption>* userOption);
    void fillProductTaxFeeRates(const platform::Decimal& defaultTaxFeeRate);
    void takeItems(const Items& items);
    void collectLines();

    Items readOnlyItems_;
    QList<WorkLine> lines_;
};
