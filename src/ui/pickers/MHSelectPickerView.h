#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace platform::ui {
class DatePicker;
}

// The sheet of the date popups: "取消" and "确定" over the date wheel, with a
// separator line under the buttons and one between them. The reusable sheet
// form draws its lines a little heavier (separatorHeight 1 instead of 0.5).
class MHSelectPickerView : public QWidget {
    Q_OBJECT
public:
    explicit MHSelectPickerView(qreal separatorHeight = 0.5, QWidget* parent = nullptr);
    ~MHSelectPickerView() override;

    QPointer<QPushButton> cancleBtn;
    QPointer<QPushButton> confirmBtn;
    QPointer<platform::ui::DatePicker> datePicker;
    qreal lineWidth = 1;
    qreal lineHeight = 0.5;

    static constexpr int ButtonBarHeight = 44;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
