#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class JDPOSResponse;
class VQCashier;
class VQCustomerExt;
class VQCustomerPassProduct;
class VQMember;
class VQNPayCompleteManager;
class VQNThirdPartyPayPlus;
class VQNThirdPartyPayResult;
class VQPaymentJDPosInfo;
class VQShoppingCard;
class VQCustomerPointExchangeAmount;
class VQGuider;
class VQItem;
class VQNReservationDeposit;
class VQNUniversalPayMethod;
class VQMember;
class VQNPayCompleteManager;
class VQNThirdPartyPayPlus;
class VQOrder;
class VQOrderManager;
class VQRechargeData;
struct VQThirdCardCouponDetalRequest;
class VQPayInfo;
class VQPrepaidCard;
class VQProductOrder;
class VQThirdCardCouponRequest;
class VQThirdPayRequest;
class VQTicketPayment;

// The view model of the pay (checkout) screen. It owns the payment being
// prepared: the pay methods offered and chosen (one, or two in combined
// payment), the payment lines with their amounts, the pay state, the
// whole-order discount and the cashier's limits. It works on the order engine
// of the sale screen that opened the pay screen.
//
// The screen observes the display properties, sets the blocks before
// initViewModel and calls the operations; everything runs on the main thread.
// Every amount is a decimal; a typed text is read without locale and a text
// that is not a number counts as 0 unless an operation says otherwise.
class VQNPayViewModel : public QObject {
    Q_OBJECT
public:
    template <class T>
    using Property = platform::ObservableProperty<T>;
    using IndexPath = platform::ui::IndexPath;
    using Decimal = platform::Decimal;
    using Payments = QList<std::shared_ptr<VQTicketPayment>>;
    using PayMethods = QList<std::shared_ptr<VQNUniversalPayMethod>>;
    using Items = QList<std::shared_ptr<VQItem>>;

    explicit VQNPayViewModel(QObject* parent = nullptr);
    ~VQNPayViewModel() override;

    // ---- Inputs, set by the screen before initViewModel ----
    bool isRefundMode = false;
    std::shared_ptr<VQOrderManager> orderManager;
    std::shared_ptr<VQProductOrder> onlineOrder;
    std::shared_ptr<VQNReservationDeposit> reservationDeposit;
    // With a reservation deposit: 0 the deposit itself, 1 the final payment.
    std::int64_t reservationDepositOperType = 0;
    std::function<void(bool success, const QString& message)> addReservationDepositCompletionBlock;

    // ---- Collaborators and working objects ----
    std::shared_ptr<VQPayInfo> info;
    Payments ticketpayments;
    std::shared_ptr<VQThirdPayRequest> thirdPayRequest;
    std::shared_ptr<VQThirdCardCouponRequest> zqvCardCouponPayRequest;
    // The cashier signed in when the screen opened; each value loads that
    // cashier's discount limits.
    Property<std::shared_ptr<const VQCashier>> currCashier;
    std::shared_ptr<VQCustomerPointExchangeAmount> localCustomerPointExchangeAmount;
    std::shared_ptr<VQGuider> guider;
    // The event that the chosen pay methods changed; made on first use.
    std::shared_ptr<platform::ValueStream<int>> limitPaymentsSubject();

    // ---- Pay-method list and selection ----
    // The pay methods shown, in display order; made once on first use.
    const PayMethods& totalVariablePayMethodList();
    QList<int> selectedPaymentRows; // oldest first
    bool isMultiselect = false;
    IndexPath lastIndexPathForPayment;
    QList<IndexPath>& refreshIndexPaths() { return refreshIndexPaths_; }
    bool isRefrshPromotion = false;
    bool debitPaymentIsAvailable = false;
    bool cashPaymentUseManualStatus = false;
    bool posScanClientOnSelpHelp = false;

    // ---- Amounts, discount and cashier limits ----
    // Whole-order discount rate in percent; absent counts as 100.
    std::optional<Decimal> tmpOrderDiscount;
    std::optional<Decimal> cashierLowestDiscount;
    std::optional<Decimal> cashierLowestPriceDiscount;
    bool canModifyPrice = false;
    bool modifyFullItemPriceAuth = false;
    // Every line is excluded from the whole-order discount (kept at set-up).
    bool fullFixPriceStatus = false;
    bool canPay = true;
    bool noCashierLowest = false;
    QString noCashierLowestStr;
    bool notRequiredVerifyCashierLowestDiscount = false;
    Decimal passProductAmount;
    Decimal memberPointExchange;
    Decimal memberPointExchangeAmount;
    QList<std::shared_ptr<VQPrepaidCard>> prepaidCardList;

    // ---- Checkout flags ----
    bool isPaying = false;
    bool isThirdPaying = false;
    bool isConfirmMoneyPayPassword = false;
    bool hasPopupMemberInputPasswordController = false;

    // ---- Order attributes chosen on the screen ----
    std::optional<QString> remarks;
    std::optional<QString> pointSendType;
    std::int32_t spendOutStore = 0;
    std::int64_t ticketDeliveryTypeId = 3;

    // ---- Display outputs ----
    Property<QString> topViewLeftTitle;
    Property<QString> guiderTitleButtonTitle;
    Property<QString> markTitleButtonTitle;
    Property<QString> couponButtonTitle;
    Property<QString> discountButtonTitle;
    Property<QString> prepaidCardButtonTitle;
    Property<QString> shoppingCardButtonTitle;
    Property<QString> totalAmountTitle;
    Property<QString> discountedAmountTitle;
    Property<QString> couponTitle;
    Property<QString> discountRateTitle;
    Property<QString> receiveAmountTitle;
    Property<QString> changeTitle;
    Property<QString> usePointButtonText;
    Property<QString> pointExchangeMoneyTitle;

    Property<QString> totalAmountText;
    Property<QColor> totalAmountTextColor{QColor(Qt::black)};
    Property<bool> totalAmountLineViewHidden{true};
    Property<QString> discountedAmountTextFieldText;
    Property<QString> discountRateTextFieldText;
    Property<QString> couponTextFieldText;
    Property<QString> receiveAmountTextFieldText;
    Property<QString> changeLabelText;
    Property<QString> pointExchangeMoney;

    Property<QString> passProductInfoLabelText;
    Property<bool> passProductInfoLabelHidden{true};
    Property<QString> prepaidCardLabelTitle;
    Property<bool> prepaidCardInfoLabelHidden{true};

    Property<QString> singlePaymentLabelText;
    Property<bool> multiplePaymentViewHidden{true};
    Property<QString> firstPaymentLabelText;
    Property<QString> firstPaymentTextFieldText;
    Property<bool> secondPaymentViewHidden{true};
    Property<QString> secondPaymentLabelText;
    Property<QString> secondPaymentTextFieldText;

    Property<bool> couponButtonHidden;
    Property<bool> discountButtonHidden;
    Property<bool> prepaidCardButtonHidden;
    Property<bool> shoppingCardButtonHidden;
    Property<bool> usePointButtonHidden{true};
    Property<bool> pointExchangeMoneyBgViewHidden{true};

    Property<bool> totalAmountTextFieldEnable;
    Property<bool> receiveAmountTextFieldEnable{true};
    Property<bool> additionalTextFieldEnable{true};
    Property<bool> additionalTextFieldBecomeFirstResponder;

    Property<QString> mark;
    Property<QString> guiderName;

    // ---- Blocks set by the screen ----
    std::function<void(const QList<IndexPath>&)> reloadPaymentCollectionViewAtIndexPathsBlock;
    std::function<void(const IndexPath&)> selectPaymentCollectionViewAtIndexPathBlock;
    std::function<void(const IndexPath&)> selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock;
    std::function<void()> selectMemberBlock;
    std::function<void(bool)> enableReceiveAmountTextFieldBlock;
    std::function<void(unsigned)> enableTextFieldBlock;
    std::function<void()> dismissSubViewsBlock;
    std::function<void()> cancelAllResignFirstResponderBlock;
    std::function<void()> userZqvCardBlock;
    std::function<void()> payCompleteBlock;

    // ---- Set-up and outputs ----
    void initViewModel();
    void initData();
    void localizationString();
    void initTopViewLeftTitle();
    void processMultipleSelectPaymentControlHidden();
    void refreshTotalAmount();
    void processTotalAmountTextFieldEnable();
    void refreshCustomerPointExchangeUI();
    void processUsePointButtonHidden(bool hidden);
    void processPointExchangeMoneyBgViewHidden(bool hidden);
    bool isShoppingCardAndMemberBalanceEnoughPay(const Decimal& amount) const;
    static QStringList pointSendTypes();
    void selectGuider(std::shared_ptr<VQGuider> value);
    std::shared_ptr<VQGuider> fetchGuider() const { return guider; }
    void processTicketTagsWithTagUids(const QList<std::int64_t>& tagUids);
    Decimal memberCodeAmount();
    Decimal zqvCardCouponPayAmount();
    Decimal prepaidCardAmount();
    void enableReceiveAmountTextField(bool enable);
    void clearChange();
    bool isReservationDepositReceiptPrepayAount() const;
    bool isReservationDepositReceiptFinalPayment() const;

    // ---- Pay-method list and selection ----
    std::shared_ptr<VQNUniversalPayMethod> addTyroPay() const;
    void selectAtIndexPath(const IndexPath& indexPath);
    void didSelectAtIndexPath(const IndexPath& indexPath);
    void didDeselectAtIndexPath(const IndexPath& indexPath);
    // YES when combined payment is on and the method at that row carries an
    // extra charge.
    bool isSelectPayMent(const IndexPath& indexPath);
    void processTouchPayment(int row, bool selected);
    void addPaymentRowWithIndexPath(const IndexPath& indexPath);
    void removePaymentRowWithIndexPath(const IndexPath& indexPath);
    bool hasRowAtSelectedPaymentRows(const IndexPath& indexPath) const;
    void deselectFirstPayment();
    void deselectAllPayment();
    void deselectAllPaymentExcludeIndexPath(const IndexPath& indexPath);
    void saveSelectRowPayMent(const IndexPath& keep, const IndexPath& addNewPayMent);
    void reloadPaymentCollectionView();
    std::shared_ptr<VQNUniversalPayMethod> universalPayMethodWithPayMethodCode(std::int32_t code);

    // ---- Combined payment and payment lines ----
    bool isOpenMultiselect();
    void didTapCheckBox(bool on);
    void setPaymentWithName(const QString& name, const QString& payment, std::int32_t code, bool selected);
    void limitPayments();
    void processLimitPayments();
    void processCashPaymentUseManual();
    void addTicketPayment(const std::shared_ptr<VQTicketPayment>& line);
    void removeTicketPayment(const std::shared_ptr<VQTicketPayment>& line);

    // ---- Amounts, received amount and change ----
    std::shared_ptr<VQPayInfo> getPayInfo();
    void refreshPayInfo(VQPayInfo& target, const std::optional<Decimal>& orderDiscount);
    void computeAmountDeduct();
    void processPaymentExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod* payMethod);
    void processPaymentExtraChargeWithPayMethodCode(std::int32_t code);
    void refreshExtraChargeUI();
    void changeReceiveAmountTextField(const QString& text);
    void changeTicketpaymentAmount(const Decimal& amount, const QString& toPaymentName);
    void changeFirstPaymentTextFieldText(const QString& text);
    void changeSecondPaymentTextFieldText(const QString& text);
    bool shouldChangeOnMultiPayTextField(const QString& text) const;
    void resetSinglePaymentLabelText(const std::shared_ptr<VQTicketPayment>& line);
    void resetFirstPaymentLabelText(const std::shared_ptr<VQTicketPayment>& line);
    void resetSecondPaymentLabelText(const std::shared_ptr<VQTicketPayment>& line);
    void updateUIByTicketPayments();
    bool hasSingleCashPayment() const;
    bool hasDebitPayment() const;
    Decimal getPassCardAmountWithTicketPayMents() const;
    void initMark();
    void initGuider();

    // ---- Whole-order discount and cashier limits ----
    void changeAmountWithDiscountRate(const QString& text);
    void changeAmountWithDiscountedAmount(const QString& text);
    void updatessWithDiscountedAmount(const Decimal& amount, const Decimal& discountRate);
    bool fullFixPrice() const;
    void getCashierAuth();
    void fetchCashierLowestDiscountWithCashier(const std::shared_ptr<const VQCashier>& cashier);
    bool canModifyDiscount(const Decimal& rate) const;
    bool canModifyDiscountPrice(const Decimal& reduction) const;

    // ---- Least forms of the rest of the pay screen that these call ----
    void initBind();
    std::shared_ptr<VQOrder> preFinalizeOrder();
    void processPassProduct();
    void addTicketPaymentFillter(const std::shared_ptr<VQTicketPayment>& line);
    void refreshUI();
    Decimal totalRemarksAmount(Decimal* excluded = nullptr) const;
    void computerOrderDiscount();
    void computePassProduct();
    void maxMemberPay(const Decimal& total);
    bool checkMemberDiscount();
    void couponDetail();
    void refreshComputePromotion();
    void computePromotion();
    void cancelUsePointExchangeMoneyWithUsePointButtonHidden(bool hidden);
    void clearMemberPointExchangeMoneyDatas();
    void clearPrepaidCardListExchangeMoneyDatas();
    void userMemberCodMoney();
    void userzqvCardCouponPayAmount();
    void userPrepaidCardMoney();

    // The paying lines: the payment lines without the pass-card line.
    Payments payingLines() const;

    // ==== Checkout: pay button, chain, member and online orders, cards, terminals ====
    using StepCompletion = std::function<void(bool)>;
    using TerminalCompletion = std::function<void(bool, const Payments&)>;
    using Cards = QList<std::shared_ptr<VQShoppingCard>>;
    using PrepaidCards = QList<std::shared_ptr<VQPrepaidCard>>;

    // Blocks of the screen used by the chain.
    std::function<void(const std::shared_ptr<VQMember>&)> popupPasswordControllerBlock;
    std::function<void(const Decimal&)> popupChangeAndUnloadingBlock;
    std::function<void(const std::shared_ptr<VQMember>&)> pushIntoMemberControllerBlock;
    // Opens the merchant-scan payment; the screen hands its result to
    // thirdPartyPaySuccess with the completion, or calls thirdPartyPayFail.
    std::function<void(const std::shared_ptr<VQNThirdPartyPayPlus>&, StepCompletion)> thirdPartyPayOperationBlock;

    // Pay button and order data.
    void ok();
    bool isPay();
    void processOrderData();
    void checkoutPay();
    void thirdPartyPaySuccess(const std::shared_ptr<VQNThirdPartyPayResult>& result, StepCompletion completionBlock);
    void thirdPartyPayFail();
    std::int32_t getPaymethodCode();
    void processOnlineShopCashPaymentOrder(StepCompletion completion);
    void usePromotionCoupon();

    // The chain.
    void processMemberPasswordPay();
    bool isDebitOrPassProductOrShoppingCard() const;
    bool isCashOrThirdPayment() const;
    bool isChangeAndUnloading() const;
    void processChangeAndUnloading();
    void actualPay();
    Decimal getPayAmount() const;
    void payComplete();
    void processTicketpayments();
    void processAddCoupon();
    void processPayComplete();
    void complete();
    static void clearZeroAmountPayment(Payments& payments);
    Payments processCustomerShoppingCard();
    void unionPay(const std::shared_ptr<VQTicketPayment>& line);
    void nextStepMemberTicketPayments(const Payments& payments, StepCompletion completionBlock);
    void processLackOfBalance(const Payments& payments, const Decimal& memberAmount, StepCompletion next);
    void processActionSheeWithTicketpayments(const Payments& payments, bool isCredit, const Decimal& memberAmount,
                                             const std::shared_ptr<VQMember>& freshMember,
                                             const std::shared_ptr<VQCustomerExt>& customerExt, StepCompletion next);
    void presentActionSheetWithIsCredit(bool isCredit, std::function<void()> creditBlock,
                                        std::function<void()> cancelBlock);
    void nextStepOnlineShopTicketPayments(StepCompletion completion);
    void nextStepThirdPartyTicketPayments(StepCompletion completion);
    std::shared_ptr<VQNThirdPartyPayPlus> getThirdPartyPayPlus();
    // Made on the first read from the state at that moment; kept for the screen's life.
    std::shared_ptr<VQNPayCompleteManager> payCompleteManager();
    // Ends a stopped chain: the message (when any) with "OK", and later edits are checked again.
    void stopChain(const QString& message = QString());

    // Member, shopping cards, prepaid cards and online-shop orders.
    void refreshMemberDataWithMember(const std::shared_ptr<VQMember>& member, const Cards& shoppingCards,
                                     const QList<QJsonObject>& promotionCoupons,
                                     const QList<std::shared_ptr<VQCustomerPassProduct>>& customerPassProducts);
    void refreshShoppingCardsWithMember(const std::shared_ptr<VQMember>& member, const Cards& shoppingCards);
    void refreshShoppingCards(const Cards& shoppingCards);
    double resetPointExchangeAndRefreshPaymentWithHiddenPointExchange(bool hide);
    void effectShoppingCards(const Cards& shoppingCards, double delay);
    void effectShoppingCards(const Cards& shoppingCards);
    void setDebitPayment();
    void clearShoppingCards();
    bool hasPrepaidCard() const;
    void removePrepaidPayMethod();
    void prepaidCardPromotionWithPrepaidCards(const PrepaidCards& cards);
    void processUsePointButton();
    void processOnlineShop();
    void processPayedNetworkOrder();
    bool isCashPaymentForOnlineShop() const;
    bool isCustomerBalancePaymentForOnlineShop() const;
    bool isAliPaymentForOnlineShop() const;
    bool isWXPaymentForOnlineShop() const;
    bool isThirdPaymentWithPayMethodCode(std::int32_t code);
    bool isTyroPayWithPayMethodCode(std::int32_t code);
    // Both skip lines already settled and write the first open line's amount into thirdAmount.
    bool isThirdPartyPayMethod();
    bool isTyroPayMethod();
    void processReservationDepositReceiptFinalPayment();

    // Tyro and card terminal.
    void tyroPay(StepCompletion completion);
    void nextStepJDPOSPayTicketPaymentsWithAmount(const Decimal& amount, TerminalCompletion completionBlock);
    void processJDPOSResponseWithOptionType(std::int64_t optionType, const JDPOSResponse& response,
                                            TerminalCompletion completionBlock);
    void processJDPOSPaymentWithTicketPayments(const Payments& payments);
    static QList<std::shared_ptr<VQPaymentJDPosInfo>> transTicketPaymentJDPosWithPayments(const Payments& payments);
    static QString getJDPosRemark(const QList<std::shared_ptr<VQPaymentJDPosInfo>>& records);
    static QString getCardNoAndTransAmountFromTicketPayments(const Payments& payments);
    static Payments conbineSameTicketPaymentWithPayments(const Payments& payments);
    static bool isContainsObject(const std::shared_ptr<VQTicketPayment>& line, const Payments& payments);
    // The terminal application named in the payment request ("vq_jdpos_app_id", default "jdpos").
    static QString cardTerminalApplicationId();
    // ==== end of the checkout block ====
    // ==== Outside steps of the checkout: change into the member's balance,
    // ==== coupons issued at payment, the partner platform, reservation deposits ====
    bool isMoneyPayAuth() const;
    // The change popup's OK; always ends in actualPay.
    void changeAndUnloadingWithAmount(const Decimal& amount);
    std::shared_ptr<VQRechargeData> createRechargeDataWithAmount(const Decimal& amount);
    // The recharge slip, built and sent on the global queue.
    void printChargeReceiptWithChargeAmount(const Decimal& amount, const std::shared_ptr<VQMember>& member);
    void saveZqvRequestList(const QList<VQThirdCardCouponDetalRequest>& list);
    // The card service refused for lack of balance (`balance` in fen).
    void zqvRequestErrorStr(const QString& message, const QString& balance);
    void zQVElectronicCardChangeAmount(const Decimal& amount);
    void processOrderRemarkForQiguoThirdPaymentWithCardNo(const QString& cardNo, const QString& transAmount);
    void processReservationDeposit();

private:
    // The change went into the balance on this screen: a later press neither
    // offers nor sends it again.
    bool changeStoredInBalance_ = false;
    // Answers of an earlier round of coupon registrations are ignored.
    std::uint64_t couponIssueRound_ = 0;

public:
    // ==== end of the outside steps block ====
    // ==== Pay screen side: controller wiring, stored-value switching,
    // ==== cashier limits, points and card amounts (one block; the checkout
    // ==== chain keeps its own block) ====
    // The navigation controller the pay screen is on; never owned.
    QPointer<QObject> navController;
    std::function<void(const std::shared_ptr<VQNThirdPartyPayPlus>&, StepCompletion)> tyroPayOperationBlock;
    std::function<void(const Decimal& amount, const Payments& payments,
                       std::function<void(bool, const Payments&)> completion)>
        subPaymentViewShowBlock;

    std::int64_t getDebitIndexFromAvailablePayMethods();
    std::int64_t getFirstNoDebitIndex();
    // Calls `complete` at once: whether the stored value is the only offered
    // method, and its row (-1 when not offered).
    void isOnlyDebitPayMethodWithComplete(const std::function<void(bool only, std::int64_t debitRow)>& complete);
    // The screen came into view with an unpaid stored-value line and no member.
    void refreshDebitPayment();

    // Applies `amount` as the new amount due and answers whether the cashier's
    // lowest discount allows it; the amount stays applied either way.
    bool canModifyPriceWithAmount(const Decimal& amount);
    // False while no cashier is signed in: every change of price or rate is
    // then refused.
    bool hasCashierForLimits() const { return hasCashierForLimits_; }

    void okUsePointExchangeMoneyWithPoint(const Decimal& point, const Decimal& amount);
    void processMemberPointExchangeWithPoint(const Decimal& point, const Decimal& amount);
    // Cancelling the points offer from the pay screen.
    void resetPointExchangeWithHiddenPointExchange(bool hidden);
    // ==== end of the pay screen side block ====

private:
    enum class Kind { Plain, Online, Terminal };
    Kind kindOfRow(int row);
    std::shared_ptr<VQNUniversalPayMethod> methodAtRow(int row);
    void removeAllTicketPayments() { ticketpayments.clear(); }
    void refreshPayInfoIn(VQPayInfo& target, const VQPayInfo* current, const std::optional<Decimal>& orderDiscount);

    std::optional<PayMethods> totalVariablePayMethodList_;
    // Set while a rate is applied with one chosen method: that method's
    // extra charge is worked out once, at the end, not twice.
    bool extraChargeFollows_ = false;
    QList<IndexPath> refreshIndexPaths_;
    std::shared_ptr<platform::ValueStream<int>> limitPaymentsSubject_;
    bool limitPaymentsSubscribed_ = false;
    std::shared_ptr<VQNPayCompleteManager> payCompleteManager_;
    bool hasCashierForLimits_ = false;
    // Bumped by every Tyro request, so a late answer of an earlier one is ignored.
    std::uint64_t tyroRequest_ = 0;
    bool handedOver_ = false;
};
