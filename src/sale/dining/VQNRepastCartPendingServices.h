#pragma once

#include "stock/VQModeDatasHelper.h"

#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>

class VQNRepastShoppingCartViewModel;
class VQNStore;

// What the dining cart panel asks of the no-sale documents, whose owners
// install their own answers: the confirm button's actions of the stock modes
// and the summary text of transfer and purchase lines. The defaults do
// nothing (and give an empty summary), so the panel works before those parts
// are present; each operation keeps the name its owner gives it.
class VQNRepastCartPendingServices {
public:
    virtual ~VQNRepastCartPendingServices() = default;

    virtual void count(VQNRepastShoppingCartViewModel&) {}
    virtual void flowIn(VQNRepastShoppingCartViewModel&) {}
    virtual void booking(VQNRepastShoppingCartViewModel&) {}
    virtual void auditStock(VQNRepastShoppingCartViewModel&) {}
    virtual void discard(VQNRepastShoppingCartViewModel&) {}
    virtual void purchasing(VQNRepastShoppingCartViewModel&) {}

    // Sends the transfer-in (a store) or purchase (no store) of the panel's
    // list, with its confirmations, voucher and reset to sale mode.
    virtual void requestFlowInWithStore(VQNRepastShoppingCartViewModel&, const std::shared_ptr<VQNStore>&,
                                        std::int32_t /*confirmationRequired*/, const platform::Decimal& /*paid*/,
                                        const QString& /*remarks*/)
    {
    }

    // The summary of transfer or purchase lines: amount and "共n款q件".
    virtual QString totalInfoStringWithFlowIns(const VQModeDataList&) { return QString(); }
};
