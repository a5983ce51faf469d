#pragma once

#include "platform/uikit/ScrollView.h"
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductAttributePackage.h"
#include "foundation/text/AttributedString.h"
#include "sale/attributes/screens/VQAttributeButtonDelegate.h"
#include "sale/cart/VQSummaryItem.h"

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QResizeEvent;
class VQAttributeButton;

// The popup in which the cashier picks a product's attributes, one titled
// block of buttons per attribute package, before the product becomes a cart
// line. OK refuses while a required package has nothing chosen; otherwise it
// hands an add request carrying the chosen attributes (in the order they were
// chosen) to `completionBlock` and leaves its superview.
//
// The opener sets `product`, optionally `selectedProductDictList` and
// `completionBlock`, calls initData() and initRemarks(), then shows it (see
// VQVerifyProductAttributes). Made through VQViewManager::loadViewOfClass.
// Main thread only; the attribute rows load on a global queue.
class VQProductAttributeSelectView : public QWidget, public VQAttributeButtonDelegate {
    Q_OBJECT
public:
    static constexpr int Width = 500;
    static constexpr int Height = 470;
    // Three buttons of 120 with four gaps of 23.
    static constexpr int ContentWidth = 452;
    static constexpr int EmptyContentHeight = 244;

    explicit VQProductAttributeSelectView(QWidget* parent = nullptr);
    ~VQProductAttributeSelectView() override;

    // Built as from its interface file: nothing further to do.
    void awakeFromNib() {}

    std::shared_ptr<VQProduct> product;
    // Attributes to preselect: each dictionary's "id" (number or text).
    std::optional<QList<QJsonObject>> selectedProductDictList;
    std::function<void(std::shared_ptr<VQSummaryItem>)> completionBlock;
    // The add request's quantity; a weighed product keeps its scale weight.
    double quantity = 1;

    // The current selection, in the order of selection.
    QList<std::shared_ptr<VQProductAttribute>> selectedProductAttributeList;
    // The result built on OK.
    QList<QJsonObject> selectedExistingRemark;
    VQNProductAttributePackageManager::AttributeMap packageUidAndAttributeMap;
    QHash<std::int64_t, QList<VQAttributeButton*>> packageUidAndAttributeButtonMap;

    QString attributeButtonNormalStyle;
    QString attributeButtonSelectedStyle;
    QString attributeButtonDisSelectedStyle;

    // A load of the rows is under way.
    bool isLoading() const { return pendingLoads_ > 0; }

    QLabel* productNameLabel() const { return productNameLabel_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* okButton() const { return okButton_; }

    // Styles, button titles, the preselection and the name label.
    void initData();
    // Loads the product's packages on a global queue, then rebuilds the
    // buttons on the main queue; the selection is kept.
    void initRemarks();
    // Rebuilds the package blocks in the scroll view from the map, in the
    // order of the list.
    void refreshPackageProductAttributeUI(const VQNProductAttributePackageManager::PackageList& packages);
    void touchUpInsideForButton(VQAttributeButton* button) override;
    // Whether every required package has a chosen attribute; when not, an
    // alert names those that have none.
    bool isMeetRequired();
    void ok(QObject* sender = nullptr);
    void cancel(QObject* sender = nullptr);

    void addToSelectedProductTagList(const std::shared_ptr<VQProductAttribute>& attribute);
    void removeFromSelectedProductTagList(const QList<std::shared_ptr<VQProductAttribute>>& attributes);
    void removeAllSelectedWithPackageUid(std::int64_t packageUid);
    bool canRemoveWithProductAttribute(const VQProductAttribute& attribute) const;

    // The title row of a package at yPos, full width and 30 high: the name in
    // grey, the type's suffix in red, a grey line along its bottom.
    QWidget* createPackageTitleViewToSuperView(QWidget* superView, const QString& packageName, int yPos,
                                               const QString& styleText);
    static AttributedString attLeftText(const QString& leftText, const QString& rightText, const QColor& leftColor,
                                        const QColor& rightColor, double leftSize, double rightSize);

    // The suffix after a package's name: " 多选", " 单选", " 多选【必选】",
    // " 单选【必选】"; empty for any other type.
    static QString packageTypeSuffix(std::int32_t packageType);

protected:
    // Every layout pass loads the rows again.
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderButton(VQAttributeButton* button, const QString& style, bool selected);
    bool isAvailable(const VQProductAttribute& attribute) const;
    std::shared_ptr<VQProductAttributePackage> packageOf(std::int64_t packageUid) const;
    void applyLoad(const VQNProductAttributePackageManager::AttributeMap& map,
                   const VQNProductAttributePackageManager::PackageList& packages, const QSet<std::int64_t>& unavailable);

    QPointer<QLabel> productNameLabel_;
    QPointer<platform::ui::ScrollView> scrollView_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> okButton_;

    // The packages of the last load, in display order.
    VQNProductAttributePackageManager::PackageList packages_;
    // Attributes that cannot be chosen now (sold out), as of the last load.
    QSet<std::int64_t> unavailable_;
    // Defaults applied in this opening: a rebuild does not apply them again,
    // so a default the cashier removed stays removed.
    QSet<std::int64_t> appliedDefaults_;
    bool loaded_ = false;
    int pendingLoads_ = 0;
};
