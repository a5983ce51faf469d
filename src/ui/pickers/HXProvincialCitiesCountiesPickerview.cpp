#include "ui/pickers/HXProvincialCitiesCountiesPickerview.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/PickerView.h"
#include "platform/uikit/ViewAnimation.h"
#include "ui/pickers/HXAddressManager.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace {

const QString PleaseChoose = QStringLiteral("请选择");

// The backdrop: black at the given opacity; a tap on it hides the picker.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent, std::function<void()> tapped)
        : QWidget(parent)
        , tapped_(std::move(tapped))
    {
    }
    qreal alpha = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor veil(Qt::black);
        veil.setAlphaF(float(alpha));
        painter.fillRect(rect(), veil);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && tapped_)
            tapped_();
    }

private:
    std::function<void()> tapped_;
};

QPushButton* headButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(VQInternationalControl::localizedText(text), parent);
    button->setFlat(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; color: rgb(0, 122, 255); font-size: 16px; }"));
    return button;
}

QString nameAt(const QJsonArray& list, qint64 index, const QString& key)
{
    if (index < 1 || index > list.size())
        return QString();
    const QJsonValue entry = list.at(index - 1);
    return key.isEmpty() ? entry.toString() : entry.toObject().value(key).toString();
}

} // namespace

HXProvincialCitiesCountiesPickerview::HXProvincialCitiesCountiesPickerview(const QRect& frame, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    auto* back = new Backdrop(this, [this] { hide(); });
    back->alpha = BackAlpha;
    back->setGeometry(rect());
    backView = back;
    pickView()->selectRow(0, 0);
    headView = new QWidget(this);
    headView->setAutoFillBackground(true);
    QPalette p = headView->palette();
    p.setColor(QPalette::Window, QColor(245, 245, 245));
    headView->setPalette(p);
    cancleButton = headButton(headView, QStringLiteral("取消"));
    completionButton = headButton(headView, QStringLiteral("确定"));
    connect(cancleButton, &QPushButton::clicked, this, [this] { cancleButtonAction(); });
    connect(completionButton, &QPushButton::clicked, this, [this] { completionButtonAction(); });
    placeSheet(0);
}

HXProvincialCitiesCountiesPickerview::~HXProvincialCitiesCountiesPickerview() = default;

platform::ui::PickerView* HXProvincialCitiesCountiesPickerview::pickView()
{
    if (!pickView_) {
        auto* wheel = new platform::ui::PickerView(this);
        wheel->setAutoFillBackground(true);
        wheel->didSelectRow = [this](int row, int component) { didSelectRow(row, component); };
        pickView_ = wheel;
        reloadAllComponents();
    }
    return pickView_;
}

qreal HXProvincialCitiesCountiesPickerview::backAlpha() const
{
    return static_cast<Backdrop*>(backView)->alpha;
}

int HXProvincialCitiesCountiesPickerview::numberOfComponents()
{
    if (!thirdAry.isEmpty())
        return 3;
    thirdCurrentIndex = 0;
    if (!secondAry.isEmpty())
        return 2;
    secondCurrentIndex = 0;
    return 1;
}

int HXProvincialCitiesCountiesPickerview::numberOfRowsInComponent(int component) const
{
    switch (component) {
    case 0:
        return int(firstAry.size()) + 1;
    case 1:
        return int(secondAry.size()) + 1;
    case 2:
        return int(thirdAry.size()) + 1;
    default:
        return 0;
    }
}

QString HXProvincialCitiesCountiesPickerview::titleForRow(int row, int component) const
{
    QString title;
    switch (component) {
    case 0:
        title = nameAt(firstAry, row, QStringLiteral("state"));
        break;
    case 1:
        title = nameAt(secondAry, row, QStringLiteral("city"));
        break;
    case 2:
        title = nameAt(thirdAry, row, QString());
        break;
    default:
        break;
    }
    return row == 0 || title.isNull() ? PleaseChoose : title;
}

void HXProvincialCitiesCountiesPickerview::reloadAllComponents()
{
    const int count = numberOfComponents();
    QList<QStringList> columns;
    for (int c = 0; c < count; ++c) {
        QStringList rows;
        const int n = numberOfRowsInComponent(c);
        for (int r = 0; r < n; ++r)
            rows << titleForRow(r, c);
        columns << rows;
    }
    // Rows the wheel shows stay where they were unless selected anew.
    QList<int> kept;
    for (int c = 0; c < count; ++c)
        kept << std::max(0, pickView_->selectedRowInComponent(c));
    pickView_->setComponents(columns);
    for (int c = 0; c < count; ++c)
        pickView_->selectRow(kept[c], c);
}

void HXProvincialCitiesCountiesPickerview::didSelectRow(int row, int component)
{
    switch (component) {
    case 0:
        firstCurrentIndex = row;
        secondAry = row > 0 ? firstAry.at(row - 1).toObject().value(QStringLiteral("cities")).toArray() : QJsonArray();
        secondCurrentIndex = 0;
        thirdAry = QJsonArray();
        thirdCurrentIndex = 0;
        reloadAllComponents();
        if (!secondAry.isEmpty())
            pickView_->selectRow(0, 1);
        break;
    case 1:
        secondCurrentIndex = row;
        thirdAry = row > 0 ? secondAry.at(row - 1).toObject().value(QStringLiteral("areas")).toArray() : QJsonArray();
        thirdCurrentIndex = 0;
        reloadAllComponents();
        if (!thirdAry.isEmpty())
            pickView_->selectRow(0, 2);
        break;
    case 2:
        thirdCurrentIndex = row;
        break;
    default:
        break;
    }
}

void HXProvincialCitiesCountiesPickerview::showPickerWithProvinceName(const QString& provinceName,
                                                                      const QString& cityName,
                                                                      const QString& countyName)
{
    firstAry = HXAddressManager::shareInstance().provinceDicAry();
    if (!provinceName.isEmpty()) {
        for (qsizetype i = 0; i < firstAry.size(); ++i) {
            const QJsonObject province = firstAry.at(i).toObject();
            if (province.value(QStringLiteral("state")).toString() == provinceName) {
                firstCurrentIndex = i + 1;
                secondAry = province.value(QStringLiteral("cities")).toArray();
            }
        }
    } else {
        // No province: no columns of an earlier choice beside "请选择".
        firstCurrentIndex = 0;
        secondCurrentIndex = 0;
        secondAry = QJsonArray();
        thirdAry = QJsonArray();
    }
    for (qsizetype i = 0; i < secondAry.size(); ++i) {
        const QJsonObject city = secondAry.at(i).toObject();
        if (city.value(QStringLiteral("city")).toString() == cityName) {
            secondCurrentIndex = i + 1;
            const QJsonValue areas = city.value(QStringLiteral("areas"));
            if (areas.isArray())
                thirdAry = areas.toArray();
        }
    }
    for (qsizetype i = 0; i < thirdAry.size(); ++i) {
        if (thirdAry.at(i).toString() == countyName)
            thirdCurrentIndex = i + 1;
    }
    reloadAllComponents();
    pickView_->selectRow(int(firstCurrentIndex), 0);
    if (!secondAry.isEmpty())
        pickView_->selectRow(int(secondCurrentIndex), 1);
    if (!thirdAry.isEmpty())
        pickView_->selectRow(int(thirdCurrentIndex), 2);
    show();
}

void HXProvincialCitiesCountiesPickerview::placeSheet(double shown)
{
    shown_ = shown;
    const int W = width();
    const int H = height();
    const qreal hiddenTop = H + 44;
    const qreal shownTop = H - WheelHeight;
    const qreal top = hiddenTop + (shownTop - hiddenTop) * shown;
    pickView_->setGeometry(0, qRound(top), W, WheelHeight);
    // Hidden, the head bar lies on the wheel's top; shown, just above it.
    headView->setGeometry(QRectF(0, top - HeadHeight * shown, W, HeadHeight).toRect());
    cancleButton->setGeometry(QRectF(10, 0, 100, HeadHeight).toRect());
    completionButton->setGeometry(QRectF(W - 100, 0, 100, HeadHeight).toRect());
}

void HXProvincialCitiesCountiesPickerview::show()
{
    QWidget::show();
    raise();
    auto* back = static_cast<Backdrop*>(backView);
    back->alpha = BackAlpha;
    back->update();
    if (slide_)
        slide_->stop();
    const double from = shown_;
    slide_ = platform::ui::ViewAnimation::animate(this, AnimationSeconds,
                                                  [this, from](double t) { placeSheet(from + (1 - from) * t); });
}

void HXProvincialCitiesCountiesPickerview::hide()
{
    auto* back = static_cast<Backdrop*>(backView);
    back->alpha = 0;
    back->update();
    if (slide_)
        slide_->stop();
    const double from = shown_;
    slide_ = platform::ui::ViewAnimation::animate(
        this, AnimationSeconds, [this, from](double t) { placeSheet(from * (1 - t)); },
        [this](bool finished) {
            if (finished)
                QWidget::hide();
        });
}

void HXProvincialCitiesCountiesPickerview::completionButtonAction()
{
    const QString province = nameAt(firstAry, firstCurrentIndex, QStringLiteral("state"));
    const QString city = nameAt(secondAry, secondCurrentIndex, QStringLiteral("city"));
    const QString county = nameAt(thirdAry, thirdCurrentIndex, QString());
    // Nothing chosen is an empty text, not an absent one.
    const auto text = [](const QString& name) { return name.isNull() ? QString(QLatin1String("")) : name; };
    if (completion)
        completion(text(province), text(city), text(county));
    hide();
}

void HXProvincialCitiesCountiesPickerview::cancleButtonAction()
{
    hide();
}

void HXProvincialCitiesCountiesPickerview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!backView || !headView)
        return;
    backView->setGeometry(rect());
    placeSheet(shown_);
}
