#pragma once

#include "core/screens/VQViewController.h"

#include <QList>

#include <functional>
#include <memory>

class QMetaObject;
class VQCustomerPassProduct;
class VQMember;
class VQNLocalCoupon;
class VQShoppingCard;

// The member search screen as far as other screens hand it work: it keeps
// what it was given and shows only its title. Choosing a member is left to
// whoever drives it (the screen itself comes with the member subsystem).
class VQNMemberSearchController : public VQViewController {
    Q_OBJECT
public:
    using ShoppingCards = QList<std::shared_ptr<VQShoppingCard>>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using PassProducts = QList<std::shared_ptr<VQCustomerPassProduct>>;
    using MemberDataBlock = std::function<void(const std::shared_ptr<VQMember>&, const ShoppingCards&,
                                               const Coupons&, const PassProducts&)>;

    explicit VQNMemberSearchController(QObject* parent = nullptr);
    ~VQNMemberSearchController() override;

    // The class of the screen to return to once a member is taken.
    const QMetaObject* backToClass = nullptr;
    MemberDataBlock refreshMemberDataIntoOrderBlock;
    std::function<void()> backFromMemberSearchControllerBlock;

protected:
    void loadView() override;
};
