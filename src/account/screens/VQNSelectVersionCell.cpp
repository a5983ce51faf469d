#include "account/screens/VQNSelectVersionCell.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/base/VQNCollectionViewCellDelegate.h"

VQNSelectVersionCell::VQNSelectVersionCell(QWidget* parent)
    : VQNCollectionViewCell(parent)
{
    versionImageButton = new QPushButton(this);
    versionImageButton->setObjectName(QStringLiteral("versionImageButton"));
    versionImageButton->setFlat(true);
    versionTitleLabel = new QLabel(this);
    versionTitleLabel->setObjectName(QStringLiteral("versionTitleLabel"));
    versionTitleLabel->setAlignment(Qt::AlignCenter);
    versionDescLabel = new QLabel(this);
    versionDescLabel->setObjectName(QStringLiteral("versionDescLabel"));
    versionDescLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    versionDescLabel->setWordWrap(true);
}

VQNSelectVersionCell::~VQNSelectVersionCell() = default;

void VQNSelectVersionCell::awakeFromNib()
{
    VQNCollectionViewCell::awakeFromNib();
    initBind();
}

void VQNSelectVersionCell::initBind()
{
    connect(versionImageButton, &QPushButton::clicked, this, [this] {
        if (VQNCollectionViewCellDelegate* target = delegate())
            target->actionForCollectionViewCell(this, model);
    });
}

void VQNSelectVersionCell::refreshUI(const std::shared_ptr<VQObject>& data, qint64 selectedIndex)
{
    VQNCollectionViewCell::refreshUI(data, selectedIndex);
    model = std::dynamic_pointer_cast<VQNSelectVersionModel>(data);
    if (!model)
        return;
    const QPixmap picture(QStringLiteral(":/images/") + model->versionImageName);
    if (!picture.isNull()) {
        titleLayoutConstraint = TitleOffsetWithImage;
        versionImageButton->setIcon(QIcon(picture));
        versionImageButton->setIconSize(QSize(96, 96));
        versionImageButton->show();
    } else {
        titleLayoutConstraint = TitleOffsetWithoutImage;
        versionImageButton->hide();
    }
    QFont title = versionTitleLabel->font();
    title.setPointSizeF(18);
    versionTitleLabel->setFont(title);
    versionTitleLabel->setText(model->versionTitle);
    QFont desc = versionDescLabel->font();
    desc.setPointSizeF(12);
    versionDescLabel->setFont(desc);
    versionDescLabel->setText(model->versionDesc);
    place();
}

void VQNSelectVersionCell::resizeEvent(QResizeEvent* event)
{
    VQNCollectionViewCell::resizeEvent(event);
    place();
}

void VQNSelectVersionCell::place()
{
    const int w = width();
    versionImageButton->setGeometry((w - 100) / 2, 4, 100, 100);
    versionTitleLabel->setGeometry(0, titleLayoutConstraint, w, 28);
    versionDescLabel->setGeometry(4, titleLayoutConstraint + 32, w - 8, height() - titleLayoutConstraint - 32);
}
