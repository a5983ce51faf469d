#include "sale/dining/screens/VQNShoppingCartBeautyCell.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductCommomAttribute.h"
#include "catalog/VQProductServiceControl.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/NibLoading.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/screens/CartBadgeLabel.h"
#include "sale/dining/screens/DiningCellSupport.h"
#include "sale/dining/screens/VQNBeautyGuiderSelectedView.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace diningbeautycell_detail {

constexpr int kStaffHeader = 36;
constexpr int kStaffRow = 28;

struct Texts {
    QString editImage;
    std::int64_t editType = 0;
    QString name;
    QString quantity;       // plain
    QString quantityStyled; // rich text
    QString perPrice;
    QString amount;
    bool isPromotion = false;
};

QString span(const QString& text, int pixels)
{
    return QStringLiteral("<span style=\"color:#666666; font-size:%1px;\">%2</span>")
        .arg(pixels)
        .arg(text.toHtmlEscaped());
}

Texts computeTexts(const diningcells::LineCopy& copy, const QString& sign, const QString& minutesCaption)
{
    Texts t;
    VQItem& line = *copy.line;
    const bool decrease = line.quantity > 1;
    t.editImage = decrease ? QStringLiteral("n_decrease_for_shopping_cart1") : QStringLiteral("n_delete_for_shopping_cart1");
    t.editType = decrease ? 1 : 0;
    t.name = diningcells::lineName(copy.product.get());
    const QString quantity = cartpanel::quantityText(line.quantity);
    const QString times = QStringLiteral("×");
    QString minutes;
    if (copy.product && VQProductServiceControl::hasProductIsTiming(*copy.product)) {
        const auto attribute = VQProductServiceControl::loadProductCommomAttributeWithProduct(*copy.product);
        minutes = QString::number(attribute ? attribute->minutesForSalePrice : 0) + minutesCaption;
    }
    t.quantity = quantity + times + minutes;
    // The sign is set smaller than the figures around it.
    t.quantityStyled = span(quantity, 18) + span(times, 12) + (minutes.isEmpty() ? QString() : span(minutes, 18));
    const platform::Decimal divisor = cartpanel::quantityDecimal(line.quantity > 0 ? line.quantity : 1);
    const platform::Decimal net = line.netAmount;
    t.perPrice = sign + cartpanel::decimalText(net.isNaN() ? net : net / divisor);
    t.amount = sign + cartpanel::decimalText(net);
    t.isPromotion = line.isPromotion();
    return t;
}

} // namespace diningbeautycell_detail

VQNShoppingCartBeautyCell::VQNShoppingCartBeautyCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    using diningcells::label;
    resize(400, 114);
    auto* badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("promotionImageView"));
    badge->setStyleSheet(QStringLiteral("background-color: #FF6A3C;"));
    promotionImageView = badge;
    auto* badgeText = new CartBadgeLabel(badge);
    badgeText->setObjectName(QStringLiteral("promotionLabel"));
    promotionLabel = badgeText;
    nameLabel = label(this, "nameLabel", Qt::AlignLeft | Qt::AlignVCenter);
    quantityLabel = label(this, "quantityLabel", Qt::AlignCenter);
    quantityLabel->setTextFormat(Qt::RichText);
    perPriceLabel = label(this, "perPriceLabel", Qt::AlignCenter);
    amountLabel = label(this, "amountLabel", Qt::AlignRight | Qt::AlignVCenter);
    extend1Label = label(this, "extend1Label", Qt::AlignLeft | Qt::AlignVCenter);
    extend2Label = label(this, "extend2Label", Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {extend1Label.data(), extend2Label.data()})
        l->setStyleSheet(QStringLiteral("color: #999999;"));
    editButton = diningcells::button(this, "editButton");
    guideShowView = new QWidget(this);
    guideShowView->setObjectName(QStringLiteral("guideShowView"));
    layoutSubviews();
}

VQNShoppingCartBeautyCell::~VQNShoppingCartBeautyCell() = default;

void VQNShoppingCartBeautyCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    initUI();
    localization();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [this](const platform::Notification&) { localization(); },
        this);
}

void VQNShoppingCartBeautyCell::initUI()
{
    if (auto* badge = dynamic_cast<CartBadgeLabel*>(promotionLabel.data()))
        badge->setRotation(-45);
    // The request carries the line and type shown at the moment of the tap.
    connect(editButton, &QPushButton::clicked, this, [this] {
        if (delegate && item)
            delegate->editItemForNShoppingCartBeautyCell(item, shoppingCartCellEditType);
    });
    auto* panel = platform::ui::instantiateFromNib<VQNBeautyGuiderSelectedView>();
    panel->initBeautyGuiderSelectedView();
    guideShowView->setGeometry(guideShowView->x(), 68, guideShowView->width(), diningbeautycell_detail::kStaffHeader);
    panel->setParent(guideShowView);
    panel->setGeometry(guideShowView->rect());
    panel->show();
    guiderSelectedView = panel;
    QPointer<VQNShoppingCartBeautyCell> self(this);
    panel->guiderShowStateBlock = [self] {
        if (self)
            self->guiderHeaderTapped();
    };
}

void VQNShoppingCartBeautyCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNShoppingCartBeautyCell::localization()
{
    promotionLabel->setText(VQInternationalControl::localizedText(QStringLiteral("折")));
}

void VQNShoppingCartBeautyCell::guiderHeaderTapped()
{
    if (item && !item->guidersCommissionData.isEmpty()) {
        item->isCellGuiderSelectedShow = !item->isCellGuiderSelectedShow;
        if (delegate && delegate->respondsToChangeGuiderShowState())
            delegate->changeGuiderShowState();
    } else if (didClickShoppingCartBeautyCellSelectGuiderViewBlock) {
        didClickShoppingCartBeautyCellSelectGuiderViewBlock();
    }
}

void VQNShoppingCartBeautyCell::refreshUI(const std::shared_ptr<VQItem>& line)
{
    using namespace diningbeautycell_detail;
    item = line;
    const std::uint64_t generation = ++generation_;
    if (!line)
        return;
    const auto copy = std::make_shared<diningcells::LineCopy>(diningcells::copyLine(line));
    const VQItem& shown = *copy->line;

    const QString attributes =
        copy->product ? VQNProductAssist::getProductAttributesWithProduct(*copy->product) : QString();
    const QString remarks = VQNItemAssist::getRemarkStringFromItem(shown);

    int staffHeight = kStaffHeader;
    QString arrow = QStringLiteral("n_arrow-grey-icon");
    QString chooseTitle = VQInternationalControl::localizedText(QStringLiteral("请选择"));
    const QString caption = VQInternationalControl::localizedText(
        VQNTradeVersionControl::isArtTrainVersion() ? QStringLiteral("老师") : QStringLiteral("服务人员"));
    int state = 0;
    const auto entries = shown.guidersCommissionData;
    const int n = static_cast<int>(entries.size());
    if (n == 1) {
        state = 1;
        arrow.clear();
    } else if (n > 1) {
        state = 2;
        chooseTitle.clear();
        if (shown.isCellGuiderSelectedShow) {
            arrow = QStringLiteral("n_arrow-down-grey-icon");
        } else {
            staffHeight = kStaffHeader + kStaffRow * n;
            arrow = QStringLiteral("n_arrow-up-grey-icon");
        }
    }

    int base = 68;
    if (!remarks.isEmpty() && !attributes.isEmpty())
        base = 108;
    else if (!remarks.isEmpty() || !attributes.isEmpty())
        base = 88;
    resize(width(), base + staffHeight + 10);

    guideShowView->setGeometry(guideShowView->x(), base, guideShowView->width(), staffHeight);
    guiderSelectedView->setGeometry(guideShowView->rect());
    guiderSelectedView->tableView->setGeometry(guideShowView->rect());
    // The panel shows the line's own entries; a header tap changes the live line.
    guiderSelectedView->reloadTableViewWithGuiderDatas(line->guidersCommissionData);
    diningcells::drawBorderLine(this, lineViewSet);

    extend1Label->setVisible(!remarks.isEmpty() || !attributes.isEmpty());
    extend2Label->setVisible(!remarks.isEmpty() && !attributes.isEmpty());
    extend1Label->setText(remarks.isEmpty() ? attributes : remarks);
    extend2Label->setText(remarks.isEmpty() ? QString() : attributes);

    guiderSelectedView->selectTitleLabel->setText(chooseTitle);
    guiderSelectedView->guiderTitleLabel->setText(caption);
    guiderSelectedView->resetHeadViewWithState(state);
    guiderSelectedView->setHeaderViewArrowImageName(arrow);
    layoutSubviews();

    const QString sign = VQCurrentLocaleControl::getMoneySign();
    const QString minutesCaption = VQInternationalControl::localizedText(QStringLiteral("分钟"));
    ++pending_;
    QPointer<VQNShoppingCartBeautyCell> self(this);
    const std::weak_ptr<VQItem> target = line;
    platform::dispatchGlobal([self, copy, sign, minutesCaption, generation, target] {
        auto texts = std::make_shared<Texts>(computeTexts(*copy, sign, minutesCaption));
        platform::dispatchMain([self, texts, generation, target] {
            if (!self)
                return;
            --self->pending_;
            // Only while the cell still shows the line the texts were made for.
            const std::shared_ptr<VQItem> line = target.lock();
            if (!line || generation != self->generation_ || self->item != line)
                return;
            self->editImageName_ = texts->editImage;
            self->editButton->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(texts->editImage)));
            self->editButton->setToolTip(texts->editImage);
            self->shoppingCartCellEditType = texts->editType;
            self->nameLabel->setText(texts->name);
            self->quantityText_ = texts->quantity;
            self->quantityLabel->setText(texts->quantityStyled);
            self->perPriceLabel->setText(texts->perPrice);
            self->amountLabel->setText(texts->amount);
            self->promotionImageView->setVisible(texts->isPromotion);
        });
    });
}

void VQNShoppingCartBeautyCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const int w = width();
    const int button = 44;
    promotionImageView->setGeometry(0, 0, 28, 28);
    promotionLabel->setGeometry(0, 0, 22, 22);
    nameLabel->setGeometry(14, 6, std::max(0, w * 40 / 100 - 14), 36);
    quantityLabel->setGeometry(w * 40 / 100, 6, w * 18 / 100, 36);
    perPriceLabel->setGeometry(w * 58 / 100, 6, w * 15 / 100, 36);
    amountLabel->setGeometry(w * 73 / 100, 6, std::max(0, w * 27 / 100 - button - 10), 36);
    extend1Label->setGeometry(14, 46, std::max(0, w - button - 24), 20);
    extend2Label->setGeometry(14, 66, std::max(0, w - button - 24), 20);
    editButton->setGeometry(w - button - 4, 2, button, button);
    guideShowView->setGeometry(0, guideShowView->y(), w, guideShowView->height());
    if (guiderSelectedView) {
        guiderSelectedView->setGeometry(guideShowView->rect());
        if (guiderSelectedView->tableView)
            guiderSelectedView->tableView->setGeometry(guideShowView->rect());
    }
}
