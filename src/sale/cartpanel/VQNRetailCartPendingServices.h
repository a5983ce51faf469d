#pragma once

#include "stock/VQModeDatasHelper.h"

#include <QString>

class VQNRetailShoppingCartViewModel;

// What the retail cart panel asks of parts of the system that install their
// own answers: the documents of the no-sale modes and the totals line of
// transfer and purchase lines. The defaults do nothing (and give an empty
// totals line), so the panel works before those parts are present; each
// operation keeps the name its owner gives it.
class VQNRetailCartPendingServices {
public:
    virtual ~VQNRetailCartPendingServices() = default;

    // The action button of the no-sale modes, once their list holds entries.
    virtual void count(VQNRetailShoppingCartViewModel&) {}
    virtual void flowIn(VQNRetailShoppingCartViewModel&) {}
    virtual void booking(VQNRetailShoppingCartViewModel&) {}
    virtual void discard(VQNRetailShoppingCartViewModel&) {}
    virtual void purchasing(VQNRetailShoppingCartViewModel&) {}

    // The totals line of transfer or purchase lines: amount and "共n款q件".
    virtual QString totalInfoStringWithFlowIns(const VQModeDataList&) { return QString(); }
};
