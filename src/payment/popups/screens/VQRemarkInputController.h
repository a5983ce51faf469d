#pragma once

#include "platform/uikit/ViewController.h"
#include "ui/controls/VQTagButton.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class VQUserTicketTag;
class VQUserTicketTagGroup;

namespace platform::ui {
class ScrollView;
class TextField;
} // namespace platform::ui

// The pay screen's popup for the order's mark (plate) number, remarks and
// ticket tags. The host sets the kind, presets and both callbacks before the
// view loads; every tag group with enabled tags shows as a titled grid of tag
// buttons, each tap applying its group's rule (one or several, required or
// not). OK is refused while a required group has no tag; otherwise the kind,
// both texts as they stand and the selected tag uids in selection order go to
// okBlock. The popup never closes itself. Main thread only.
class VQRemarkInputController : public platform::ui::ViewController, public VQTagButtonDelegate {
    Q_OBJECT
public:
    static constexpr std::int64_t MarkAndRemarks = 0;
    static constexpr std::int64_t MarkOnly = 1;
    static constexpr std::int64_t RemarksOnly = 2;

    using OkBlock = std::function<void(std::int64_t inputMakrRemarksType, const QString& mark, const QString& remarks,
                                       const QList<std::int64_t>& tagUids)>;
    using CancelBlock = std::function<void()>;
    using Tags = QList<std::shared_ptr<VQUserTicketTag>>;
    using Groups = QList<std::shared_ptr<VQUserTicketTagGroup>>;

    // The designed arrangement, top to bottom.
    static constexpr int DesignWidth = 610;
    static constexpr int TopHeight = 64;
    static constexpr int MarkHeight = 90;
    static constexpr int LineHeight = 1;
    static constexpr int RemarksHeight = 150;
    static constexpr int TagAreaHeight = 260;
    static constexpr int BottomHeight = 80;
    static constexpr int DesignHeight = TopHeight + MarkHeight + LineHeight + RemarksHeight + TagAreaHeight + BottomHeight;

    explicit VQRemarkInputController(QObject* parent = nullptr);
    ~VQRemarkInputController() override;

    // Inputs, read while the view loads.
    std::int64_t inputMakrRemarksType = MarkAndRemarks;
    QString mark;
    QString remarks;
    QList<std::int64_t> selectedTagUidList;
    OkBlock okBlock;
    CancelBlock cancelBlock;

    void setFirstResponder();
    // Hands the input back; run by the OK button once the required check passed.
    void ok();

    // Tag panel.
    void touchUpInsideForButton(VQTagButton* button) override;
    bool isMeetRequired();
    static QString tagGroupTitleFormatWithTagGroup(const VQUserTicketTagGroup& group);

    Groups tagGroupList;
    QMap<std::int64_t, Tags> tagGroupUidAndTagMap;
    QMap<std::int64_t, QList<QPointer<VQTagButton>>> tagGroupUidAndTagButtonMap;
    Tags selectedUserTicketTagList;
    bool hasShowTagSelectView = false;
    QString attributeButtonNormalStyle;
    QString attributeButtonSelectedStyle;

    // Outlets (null before the view loads).
    QPointer<QWidget> topView;
    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QWidget> markView;
    QPointer<QLabel> markTitleLabel;
    QPointer<platform::ui::TextField> markTextField;
    QPointer<QWidget> lineView;
    QPointer<QWidget> remarksView;
    QPointer<QLabel> remarksTitleLabel;
    QPointer<QPlainTextEdit> remarksTextView;
    QPointer<platform::ui::ScrollView> scrollView;
    QPointer<QWidget> bottomView;
    QPointer<QPushButton> okButton;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void localizationString();
    void initBind();
    void initUI();
    void initData();
    void initUserTicketTagData();
    void getTagData();
    void refreshUserTicketTagUI();
    QWidget* createGroupTitleViewToSuperView(QWidget* superView, const QString& groupName, double yPos);

    void processMultipleWithTagButton(VQTagButton* button, const std::shared_ptr<VQUserTicketTag>& tag);
    void processSingleWithTagButton(VQTagButton* button, const std::shared_ptr<VQUserTicketTag>& tag);
    void processMultipleAndRequiredWithTagButton(VQTagButton* button, const std::shared_ptr<VQUserTicketTag>& tag);
    void processSingleAndRequiredWithTagButton(VQTagButton* button, const std::shared_ptr<VQUserTicketTag>& tag);
    void addToSelectedUserTicketTagList(const std::shared_ptr<VQUserTicketTag>& tag);
    void removeFromSelectedUserTicketTagList(const Tags& tags);
    void removeAllSelectedWithGroupUid(std::int64_t groupUid);
    bool canRemoveWithTicketTag(const VQUserTicketTag& tag) const;
    void setButtonSelected(VQTagButton* button, bool selected);
};
