#include "account/screens/IndustryVersionMenu.h"

#include <QFont>
#include <QListWidget>
#include <QVBoxLayout>

IndustryVersionMenu::IndustryVersionMenu(const QStringList& titles, std::function<void(int tag)> chosen,
                                         QWidget* parent)
    : QFrame(parent)
    , chosen_(std::move(chosen))
{
    setObjectName(QStringLiteral("industryVersionMenu"));
    setStyleSheet(QStringLiteral(
        "#industryVersionMenu { border: 1px solid #999999; background: white; }"
        "QListWidget { border: none; background: white; color: #999999; }"
        "QListWidget::item { border-bottom: 1px solid #CCCCCC; }"
        "QListWidget::item:selected, QListWidget::item:hover { background: #0099CC; color: white; }"));
    list_ = new QListWidget(this);
    QFont font = list_->font();
    font.setPointSizeF(16);
    list_->setFont(font);
    for (int i = 0; i < titles.size(); ++i) {
        auto* item = new QListWidgetItem(titles.at(i), list_);
        item->setData(Qt::UserRole, i);
        item->setSizeHint(QSize(0, RowHeight));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(item->data(Qt::UserRole).toInt()); });
    hide();
}

IndustryVersionMenu::~IndustryVersionMenu() = default;

void IndustryVersionMenu::showFromRect(const QRect& rect)
{
    setGeometry(rect);
    show();
    raise();
}

void IndustryVersionMenu::close()
{
    hide();
}

bool IndustryVersionMenu::isOpen() const
{
    return isVisible();
}

void IndustryVersionMenu::choose(int tag)
{
    close();
    // A copy: the choice may replace this menu.
    const auto chosen = chosen_;
    if (chosen)
        chosen(tag);
}
