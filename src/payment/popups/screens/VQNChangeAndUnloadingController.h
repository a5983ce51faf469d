#pragma once

#include "core/screens/VQViewController.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;
class VQTextField;

// The pay screen's popup that puts some of the change into the member's
// stored-value balance: all of it ("全部"), the part below one unit ("存零"),
// or an amount typed on its own keys. OK hands the typed amount back when it
// is a number between 0 and the whole change; the pay screen closes the
// popup in its callbacks. Main thread only.
class VQNChangeAndUnloadingController : public VQViewController {
    Q_OBJECT
public:
    using OkBlock = std::function<void(const platform::Decimal& amount)>;
    using CloseBlock = std::function<void()>;

    static constexpr int Width = 440;
    static constexpr int Height = 600;

    explicit VQNChangeAndUnloadingController(QObject* parent = nullptr);
    ~VQNChangeAndUnloadingController() override;

    // Before the view loads.
    void initViewWithCloseBlock(CloseBlock closeBlock, OkBlock okBlock, const platform::Decimal& totalChange);

    void whole();
    void storeChange();
    void tapLetter(QAbstractButton* key);
    void delLetter(QAbstractButton* key);
    void changeTextFieldCharactersInRange(int start, int length, const QString& replacement);
    void ok();
    void close();
    // The choice: 0 the whole change, 1 the part below one unit.
    void setSelectedSegmentIndex(int index);
    int selectedSegmentIndex() const;

    QPointer<QWidget> contentView;
    QPointer<QWidget> topView;
    QPointer<QWidget> middleView;
    QPointer<QWidget> bottomView;
    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<VQTextField> amountTextField;
    QPointer<QWidget> segmentedControlView;
    QPointer<QButtonGroup> segmentedControl;
    QList<QPointer<QPushButton>> buttons;
    QPointer<QPushButton> delForSmallDigitalKeyboardButton;
    QPointer<QPushButton> okButton;

    OkBlock okBlock;
    CloseBlock cancelBlock;
    platform::Decimal totalChange;
    platform::Decimal change;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void initUI();
    void buttonSizeToFit();
    void processKeyboard();
    void initSegmentedControl();
    void localizationString();
    void initBind();
};
