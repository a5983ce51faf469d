#include "sale/cart/screens/VQNoCodeProductView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/TextField.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"

#include <QLabel>
#include <QPointF>
#include <QPushButton>

namespace vqnocodeproductview_detail {

const bool registered = InterfaceFiles::registerView<VQNoCodeProductView>(QStringLiteral("VQNoCodeProductView"));

QString text(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

} // namespace vqnocodeproductview_detail

VQNoCodeProductView::VQNoCodeProductView(QWidget* parent)
    : QWidget(parent)
{
    // The interface file's layout, in points.
    setObjectName(QStringLiteral("VQNoCodeProductView"));
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNoCodeProductView { background: white; border-radius: 8px; }"));
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setGeometry(50, 0, 200, 50);
    titleLabel_->setAlignment(Qt::AlignCenter);
    cancelButton_ = new QPushButton(QStringLiteral("✕"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(Width - 50, 0, 50, 50);
    cancelButton_->setFlat(true);
    priceTitleLabel_ = new QLabel(this);
    priceTitleLabel_->setObjectName(QStringLiteral("priceTitleLabel"));
    priceTitleLabel_->setGeometry(15, 60, 60, 40);
    textField_ = new platform::ui::TextField(this);
    textField_->setObjectName(QStringLiteral("textField"));
    textField_->setGeometry(80, 60, 205, 40);
    keyBoardView_ = new QWidget(this);
    keyBoardView_->setObjectName(QStringLiteral("keyBoardView"));
    keyBoardView_->setGeometry(0, 110, Width, Height - 110);
}

VQNoCodeProductView::~VQNoCodeProductView()
{
    // The field outlives nothing here, but it must not call a keypad being torn down.
    if (textField_)
        textField_->setDelegate(nullptr);
    if (sk1_)
        sk1_->setDelegate(nullptr);
}

void VQNoCodeProductView::awakeFromNib()
{
    using vqnocodeproductview_detail::text;
    initKeyboard();
    textField_->setPlaceholderText(text(u"请输入无码商品价格"));
    priceTitleLabel_->setText(text(u"单价"));
    titleLabel_->setText(text(u"无码商品"));
}

void VQNoCodeProductView::initKeyboard()
{
    sk1_ = VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>();
    sk1_->setIsNegative(false);
    sk1_->addOKButton();
    sk1_->addSmallDigitalKeyboardView(textField_, keyBoardView_, QPointF(150, 150),
                                      VQNSmallDigitalKeyboardView::ArrowUp, 150);
    sk1_->setParent(keyBoardView_);
    // The keypad stays inside the popup; an empty input view keeps the
    // desktop's on-screen keyboard away without moving the popup's parts.
    auto* noKeyboard = new QWidget;
    noKeyboard->setFixedHeight(0);
    textField_->setInputView(noKeyboard);
    textField_->becomeFirstResponder();
}
