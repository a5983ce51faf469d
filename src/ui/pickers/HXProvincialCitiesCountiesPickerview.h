#pragma once

#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace platform::ui {
class PickerView;
class ViewAnimation;
}

// The address picker: a full-screen overlay whose wheel of up to three
// columns (province, city, county) slides up under a head bar with "取消" and
// "确定". Each column starts with "请选择"; choosing a row cascades to the
// next column. Kept by its screen and shown as often as needed; the wheels
// keep their rows between shows.
class HXProvincialCitiesCountiesPickerview : public QWidget {
    Q_OBJECT
public:
    static constexpr int WheelHeight = 216;
    static constexpr qreal HeadHeight = 43.5;
    static constexpr double AnimationSeconds = 0.5;
    static constexpr double BackAlpha = 0.6;

    explicit HXProvincialCitiesCountiesPickerview(const QRect& frame, QWidget* parent = nullptr);
    ~HXProvincialCitiesCountiesPickerview() override;

    void showPickerWithProvinceName(const QString& provinceName, const QString& cityName, const QString& countyName);
    void show();
    void hide();

    std::function<void(const QString& province, const QString& city, const QString& county)> completion;

    QWidget* backView = nullptr;
    QWidget* headView = nullptr;
    platform::ui::PickerView* pickView();
    QPointer<QPushButton> cancleButton;
    QPointer<QPushButton> completionButton;

    QJsonArray firstAry;
    QJsonArray secondAry;
    QJsonArray thirdAry;
    qint64 firstCurrentIndex = 0;
    qint64 secondCurrentIndex = 0;
    qint64 thirdCurrentIndex = 0;

    int numberOfComponents();
    int numberOfRowsInComponent(int component) const;
    QString titleForRow(int row, int component) const;
    void didSelectRow(int row, int component);

    void completionButtonAction();
    void cancleButtonAction();

    // The backdrop's opacity: 0.6 while shown.
    qreal backAlpha() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadAllComponents();
    void placeSheet(double shown);

    QPointer<platform::ui::PickerView> pickView_;
    double shown_ = 0;
    std::shared_ptr<platform::ui::ViewAnimation> slide_;
};
