#pragma once

#include "core/screens/VQViewController.h"

#include <QList>

#include <functional>
#include <memory>

class VQCustomerPassProduct;
class VQMember;
class VQNLocalCoupon;
class VQShoppingCard;

// The member detail screen as far as other screens hand it work: it keeps the
// member and the callbacks it was given and shows only the member's name. What
// the cashier does there is left to whoever drives it (the screen itself comes
// with the member subsystem).
class VQNMemberController : public VQViewController {
    Q_OBJECT
public:
    using ShoppingCards = QList<std::shared_ptr<VQShoppingCard>>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using PassProducts = QList<std::shared_ptr<VQCustomerPassProduct>>;

    explicit VQNMemberController(QObject* parent = nullptr);
    ~VQNMemberController() override;

    std::shared_ptr<VQMember> member;
    bool isOrderMember = false;
    std::function<void(const std::shared_ptr<VQMember>&, const ShoppingCards&, const Coupons&, const PassProducts&)>
        refreshMemberDataIntoOrderBlock;
    std::function<void(const ShoppingCards&, const Coupons&, const PassProducts&)> refreshMemberDataBlock;
    std::function<void(const std::shared_ptr<VQMember>&)> updateMemberInfoBlock;

protected:
    void loadView() override;
};
