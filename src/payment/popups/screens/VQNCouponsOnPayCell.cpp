#include "payment/popups/screens/VQNCouponsOnPayCell.h"

#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQNLocalCoupon.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/TextField.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace vqncouponsonpaycell_detail {

QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void alertLimit()
{
    platform::Prompts::shared().alert({QString(), loc("已达到优惠券最大可用数量"), {{loc("OK")}}}, nullptr);
}

QPushButton* key(QWidget* parent, const char* name, const QString& title, const QRect& frame)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(frame);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace vqncouponsonpaycell_detail

namespace couponcell = vqncouponsonpaycell_detail;

VQNCouponsOnPayCell::VQNCouponsOnPayCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : VQNTableViewCell(style, reuseIdentifier, parent)
{
    resize(338, 50);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setGeometry(10, 4, 150, 22);
    codeLabel = new QLabel(this);
    codeLabel->setObjectName(QStringLiteral("codeLabel"));
    codeLabel->setGeometry(10, 26, 150, 20);
    codeLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    userCountLabel = new QLabel(this);
    userCountLabel->setObjectName(QStringLiteral("userCountLabel"));
    userCountLabel->setGeometry(160, 14, 50, 22);

    addOrDelView = new QWidget(this);
    addOrDelView->setObjectName(QStringLiteral("addOrDelView"));
    addOrDelView->setGeometry(160, 10, 130, 30);
    delButton = couponcell::key(addOrDelView, "delButton", QStringLiteral("−"), QRect(0, 0, 30, 30));
    numTextField = new platform::ui::TextField(addOrDelView);
    numTextField->setObjectName(QStringLiteral("numTextField"));
    numTextField->setGeometry(32, 0, 66, 30);
    numTextField->setAlignment(Qt::AlignCenter);
    addButton = couponcell::key(addOrDelView, "addButton", QStringLiteral("+"), QRect(100, 0, 30, 30));

    deleteButton = couponcell::key(this, "deleteButton", QStringLiteral("×"), QRect(298, 10, 30, 30));
}

VQNCouponsOnPayCell::~VQNCouponsOnPayCell()
{
    if (numTextField)
        numTextField->setDelegate(nullptr);
}

void VQNCouponsOnPayCell::awakeFromNib()
{
    VQNTableViewCell::awakeFromNib();
    numTextField->setDelegate(this);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        if (CouponBlock block = deleteCouponsBlock; block && coupon)
            block(coupon);
    });
    connect(addButton, &QPushButton::clicked, this, &VQNCouponsOnPayCell::addAction);
    connect(delButton, &QPushButton::clicked, this, &VQNCouponsOnPayCell::delAction);
    VQDrawLine::drawLineToView(this, VQDrawLineDirectionBottom, QColor(0xcc, 0xcc, 0xcc), 1);
}

int VQNCouponsOnPayCell::countLimit(const VQNLocalCoupon& coupon)
{
    // Without a known highest count (0 or less) a code is used once.
    return std::max(coupon.stackableQuantity, 1);
}

void VQNCouponsOnPayCell::configureCellWithModel(const std::shared_ptr<VQNLocalCoupon>& model)
{
    coupon = model;
    if (!coupon)
        return;
    nameLabel->setText(coupon->name);
    codeLabel->setText(coupon->code);
    userCountLabel->setText(QStringLiteral("X %1").arg(coupon->userCount));
    const bool stepper = coupon->enableCustomCode == 1;
    if (stepper)
        showCount();
    addOrDelView->setVisible(stepper);
    userCountLabel->setVisible(!stepper);
}

void VQNCouponsOnPayCell::showCount()
{
    numTextField->setText(QString::number(coupon->userCount));
}

void VQNCouponsOnPayCell::addAction()
{
    if (!coupon)
        return;
    const int limit = countLimit(*coupon);
    if (coupon->userCount < limit) {
        coupon->userCount += 1;
        showCount();
        if (CouponBlock block = couponsBlock)
            block(coupon);
    } else {
        coupon->userCount = limit;
        showCount();
        couponcell::alertLimit();
    }
}

void VQNCouponsOnPayCell::delAction()
{
    if (!coupon)
        return;
    coupon->userCount -= 1;
    if (coupon->userCount > 0) {
        showCount();
        if (CouponBlock block = couponsBlock)
            block(coupon);
    } else if (CouponBlock block = deleteCouponsBlock) {
        block(coupon);
    }
}

void VQNCouponsOnPayCell::typedCount()
{
    if (!coupon)
        return;
    bool number = false;
    const int typed = numTextField->text().toInt(&number);
    coupon->userCount = number ? typed : 0;
    const int limit = countLimit(*coupon);
    if (coupon->userCount >= limit) {
        coupon->userCount = limit;
        showCount();
        couponcell::alertLimit();
    }
    if (CouponBlock block = couponsBlock)
        block(coupon);
}

bool VQNCouponsOnPayCell::shouldChangeCharactersInRange(platform::ui::TextField* field, int, int,
                                                        const QString& replacement)
{
    if (replacement.isEmpty())
        return true;
    if (field->text().size() >= 4)
        return false;
    return replacement.size() == 1 && replacement[0] >= QLatin1Char('0') && replacement[0] <= QLatin1Char('9');
}

bool VQNCouponsOnPayCell::textFieldShouldReturn(platform::ui::TextField* field)
{
    // Return ends the editing, which takes the typed count once.
    field->resignFirstResponder();
    return true;
}

void VQNCouponsOnPayCell::textFieldDidEndEditing(platform::ui::TextField*)
{
    typedCount();
}
