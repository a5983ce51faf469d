#include "sale/menu/screens/VQNMenuExtendView.h"

#include "core/options/VQNConfigControl.h"
#include "foundation/text/VQInternationalControl.h"

#include <QHBoxLayout>
#include <QPalette>

namespace {
QString tr_(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}
} // namespace

VQNMenuExtendView::VQNMenuExtendView(QWidget* parent)
    : QWidget(parent)
{
    resize(Width, Height);
    menuView_ = new QWidget(this);
    menuView_->setAutoFillBackground(true);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(menuView_);

    auto* row = new QHBoxLayout(menuView_);
    row->setContentsMargins(10, 0, 10, 0);
    backButton_ = new QPushButton(tr_("返回"), menuView_);
    modeTitleLabel_ = new QLabel(menuView_);
    modeTitleLabel_->setAlignment(Qt::AlignCenter);
    helpButton_ = new QPushButton(tr_("帮助"), menuView_);
    searchButton_ = new QPushButton(tr_("搜索"), menuView_);
    noCodeButton_ = new QPushButton(tr_("无码商品"), menuView_);
    supplierButton_ = new QPushButton(tr_("进货设置"), menuView_);
    row->addWidget(backButton_);
    row->addStretch(1);
    row->addWidget(modeTitleLabel_);
    row->addStretch(1);
    row->addWidget(noCodeButton_);
    row->addWidget(supplierButton_);
    row->addWidget(helpButton_);
    row->addWidget(searchButton_);
    // Only the dining screen's purchasing mode shows it.
    supplierButton_->setVisible(false);
}

VQNMenuExtendView::~VQNMenuExtendView() = default;

void VQNMenuExtendView::initMenuExtendView()
{
    initBind();
    refreshMainColor();
}

void VQNMenuExtendView::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    connect(backButton_, &QPushButton::clicked, this, [this] { back(); });
    connect(noCodeButton_, &QPushButton::clicked, this, [this] {
        if (noCodeBlock)
            noCodeBlock();
    });
    connect(supplierButton_, &QPushButton::clicked, this, [this] {
        if (settingBlock)
            settingBlock();
    });
}

void VQNMenuExtendView::back()
{
    if (cancelBlock)
        cancelBlock();
}

void VQNMenuExtendView::refreshMainColor()
{
    QPalette palette = menuView_->palette();
    palette.setColor(QPalette::Window, VQNConfigControl::mainColor());
    menuView_->setPalette(palette);
}

void VQNMenuExtendView::setModeStatus(std::int64_t modeStatus)
{
    noCodeButton_->setVisible(modeStatus == 2);
}

void VQNMenuExtendView::hiddenButtons(bool hidden)
{
    helpButton_->setVisible(!hidden);
    searchButton_->setVisible(!hidden);
}

void VQNMenuExtendView::hiddenSupplierSetting(bool hidden)
{
    supplierButton_->setVisible(!hidden);
}
