#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;

// The time label of one timetable row in the time column. The label sits on
// the row's lower border, half of it reaching into the row below: the view
// is the row's frame made 10 taller, lets touches through, and draws nothing
// but the label.
class VQNTimeView : public QWidget {
    Q_OBJECT
public:
    VQNTimeView(const QRectF& frame, const QString& title, QWidget* parent = nullptr);
    ~VQNTimeView() override;

    QLabel* timeLabel();

private:
    QPointer<QLabel> timeLabel_;
};
