#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class VQDiscardReason;
class VQNDataSelectView;
class VQProduct;
class VQProductUnit;
class VQTextField;

// The popup in which the cashier sets the quantity of one product of a
// no-sale working list (stock count 3, transfer in 4, delivery request 5,
// sold-out estimate 6, goods ordering 7, discard 8, purchasing 10), with its
// unit, its discard reason (8) or its purchase price (10), on its own keypad.
// It is handed a product or a line of the mode, reports through four
// callbacks and never removes itself. Main thread only.
class VQNEditQuantityView : public QWidget {
    Q_OBJECT
public:
    using ProductPtr = std::shared_ptr<VQProduct>;
    using UnitPtr = std::shared_ptr<VQProductUnit>;
    using ReasonPtr = std::shared_ptr<VQDiscardReason>;
    // Quantity; purchase price in mode 10, else zero; product; unit; reason.
    using OkBlock = std::function<void(const platform::Decimal& quantity, const platform::Decimal& secondValue,
                                       const ProductPtr& product, const UnitPtr& unit, const ReasonPtr& reason)>;
    using DelBlock = std::function<void(std::int64_t productUid)>;
    // Always the quantity 100.
    using RestoreBlock = std::function<void(const platform::Decimal& quantity, const ProductPtr& product,
                                            const UnitPtr& unit, const ReasonPtr& reason)>;
    using CloseBlock = std::function<void()>;

    explicit VQNEditQuantityView(QWidget* parent = nullptr);
    ~VQNEditQuantityView() override;

    // Load-time set-up: no system keyboard, texts, button titles.
    void awakeFromNib();
    // Sets the editor up once, after the caller placed it on screen. The
    // quantity and purchase price are used only when obj is a product.
    void initViewWithObj(const std::shared_ptr<VQObject>& obj, double quantity, double buyPrice,
                         std::int64_t modeStatus, OkBlock okBlock, DelBlock delBlock, RestoreBlock restoreBlock,
                         CloseBlock closeBlock);

    void refreshUIWithObj(const std::shared_ptr<VQObject>& obj);
    void changeUI();
    void processModeStatusWithProductUid(std::int64_t productUid);
    void processProductUnitWithProductUid(std::int64_t productUid);
    void processDiscardReasonWithProductUid(std::int64_t productUid);

    // The unit or reason row: opens the drop-down, or closes the open one.
    void popupList();
    void popupDataSelectViewWithObj(const std::shared_ptr<VQObject>& obj);
    void dismissDataSelectView();

    // Keypad input into the focused field, through its delegate.
    void tapLetter(QAbstractButton* key);
    void delLetter(QAbstractButton* key);
    void changeTextFieldCharactersInRange(int start, int length, const QString& replacement);
    // The first field of textFields that has the focus, or null.
    VQTextField* isTextFieldFirstResponder() const;
    void ok();
    void close();
    void restore();

    std::int64_t modeStatus = 0;
    std::shared_ptr<VQObject> obj;
    ProductPtr product;
    std::int64_t productUid = 0;
    UnitPtr productUnit;
    ReasonPtr discardReason;
    double defaultQuantity = 0;
    double defaultBuyPrice = 0;
    bool hasObviousCountAuth = false;
    bool displayBuyPriceAndProfitAuth = false;
    bool reasonViewHidden = false;
    QList<std::shared_ptr<VQObject>> poplistDatas;
    QPointer<VQNDataSelectView> dataSelectView;

    OkBlock okBlockForEditQuantityView;
    DelBlock delBlockForEditQuantityView;
    RestoreBlock restoreBlockForEditQuantityView;
    CloseBlock closeBlockForEditQuantityView;

    // Outlets.
    QPointer<QWidget> contentView;
    QPointer<QWidget> topView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> stockLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QWidget> middleView;
    QPointer<QWidget> quantityView;
    QPointer<QLabel> quantityTitleLabel;
    QPointer<VQTextField> quantityTextField;
    QPointer<QWidget> quantityAndGiftBgView;
    QPointer<QWidget> quantityAndGiftView;
    QPointer<QLabel> quantityAndGiftTitleLabel;
    QPointer<VQTextField> quantityAndGiftTextField;
    QPointer<QWidget> giftQuantityView;
    QPointer<QLabel> giftQuantityTitleLabel;
    QPointer<VQTextField> giftQuantityTextField;
    QPointer<QWidget> giftQuantityLineView;
    QPointer<QWidget> reasonView;
    QPointer<QLabel> reasonTitleLabel;
    QPointer<QLabel> reasonLabel;
    QPointer<QWidget> bottomView;
    QPointer<QWidget> restoreView;
    QPointer<QPushButton> restoreButton;
    QPointer<QWidget> okView;
    QPointer<QWidget> okLineView;
    QPointer<QPushButton> okButton;
    QPointer<QPushButton> delForSmallDigitalKeyboardButton;
    QList<QPointer<QPushButton>> buttons;
    QList<QPointer<VQTextField>> textFields;

private:
    void initBind();
    void giveFocus();
    void processKeyboard();
    void localizationString();
    void buttonSizeToFit();
    void refreshGiftQuantityTex();
    void refreshRestoreText();
    void refreshReasonTitle();
    void showNotice(const QString& text);
    bool bound_ = false;
};
