#pragma once

#include <QList>
#include <QString>

#include <memory>

class VQNRetailShoppingCartViewModel;
class VQObject;
class VQOrderNotice;

// What the retail cart panel asks of parts of the system that install their
// own answers: the documents of the no-sale modes, the totals line of
// transfer and purchase lines, and the sold mark of a web-shop order notice.
// The defaults do nothing (and give an empty totals line), so the panel works
// before those parts are present; each operation keeps the name its owner
// gives it.
class VQNRetailCartPendingServices {
public:
    virtual ~VQNRetailCartPendingServices() = default;

    // The action button of the no-sale modes, once their list holds entries.
    virtual void count(VQNRetailShoppingCartViewModel&) {}
    virtual void flowIn(VQNRetailShoppingCartViewModel&) {}
    virtual void booking(VQNRetailShoppingCartViewModel&) {}
    virtual void discard(VQNRetailShoppingCartViewModel&) {}
    virtual void purchasing(VQNRetailShoppingCartViewModel&) {}
    // Whether a goods order is chosen for a delivery request.
    virtual bool hasSelectedBooking() const { return false; }

    // The totals line of transfer or purchase lines: amount and "共n款q件".
    virtual QString totalInfoStringWithFlowIns(const QList<std::shared_ptr<VQObject>>&) { return QString(); }

    // Marks the notice's row sold (by its order id), in one database block.
    virtual void updateSaleWithOrderID(const VQOrderNotice&) {}
};
