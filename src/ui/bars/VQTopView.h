#pragma once

#include "platform/uikit/ValueStream.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
namespace platform::ui {
class Control;
}

// The 60-point bar across the top of full screens: back control on the left,
// the title, an optional coupon input control, help on the right, and at most
// one extra function control. Taps run the actions the screen gives; the back
// tap is held for 0.3 s so that a burst of taps goes back once.
class VQTopView : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit VQTopView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    // Loads the bar, puts it behind the host's subviews and keeps it on the
    // host's top edge, as wide as the host and 60 high. Nothing when the bar
    // cannot be loaded.
    static VQTopView* addTopViewToView(QWidget* host, const QString& title, Action backBlock, Action helpBlock);

    void initUI();

    void hideTitle(bool hide);
    // Hides the back text only; the back button keeps working.
    void hideLeftTitle(bool hide);
    void hideRightTitle(bool hide);
    void setLeftTitle(const QString& text);
    void setRightTitle(const QString& text);
    void displayInputView(Action inputCouponBlock);

    platform::ui::Control* addSettingControlWithCallBack(Action callBack);
    platform::ui::Control* addButtonControlWithTitle(const QString& title, const QString& imageName, Action callBack);
    // Takes the place of the (hidden) coupon input view.
    void addDetailControlWithCallBack(Action callBack);
    // A 90 x 60 control centred on the point: button, image and label; a tap
    // on the button or on the control runs the action. Not added to any view.
    static platform::ui::Control* createFunctionalControlWithImageName(const QString& imageName, const QString& text,
                                                                       const QColor& textColor,
                                                                       const QPointF& center,
                                                                       const QColor& bgColor, Action callBack);

    // Outlets.
    QPointer<QWidget> backView;
    QPointer<QAbstractButton> backButton;
    QPointer<QLabel> backTitleLabel;
    QPointer<QLabel> titleLabel;
    QPointer<QWidget> inputView;
    QPointer<QAbstractButton> inputButton;
    QPointer<QLabel> inputTitleLabel;
    QPointer<QWidget> helpView;
    QPointer<QAbstractButton> helpButton;
    QPointer<QLabel> helpTitleLabel;

    Action backBlock;
    Action helpBlock;
    Action inputCouponBlock;
    QString title;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ui::Control* addFunctionControl(const QString& imageName, const QString& text, const QPointF& center,
                                              Action callBack);
    void placeFunctionControls();

    std::shared_ptr<platform::ValueStream<int>> backTaps_;
    QPointer<QWidget> host_;
    // The settings or custom control: kept 180 points from the right edge.
    QPointer<QWidget> rightControl_;
    // The detail control: kept on the coupon input view.
    QPointer<QWidget> detailControl_;
};
