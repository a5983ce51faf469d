#include "payment/popups/screens/VQRemarkInputController.h"

#include "core/screens/RemarksPopupSkeleton.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "sale/order/VQTicketTagControl.h"
#include "sale/order/VQUserTicketTag.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeF>
#include <QWidget>

#include <algorithm>

namespace vqremarkinputcontroller_detail {

// The tag buttons' two looks; the rest is the shared popup style.
const char* const TagStyle = R"(
*[styleClass~="VQProductAttributeNormalButton"] { background: #ffffff; color: #333333; border: 1px solid #cccccc; border-radius: 4px; }
*[styleClass~="VQProductAttributeSelectedButton"] { background: #fff0f0; color: #fb3e3f; border: 2px solid #fb3e3f; border-radius: 4px; }
)";
QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

// Shrinks the title's font until it fits the button's width.
void fitTitle(QPushButton* button)
{
    QFont font = button->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(18);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

} // namespace vqremarkinputcontroller_detail

namespace remarkinput = vqremarkinputcontroller_detail;

VQRemarkInputController::VQRemarkInputController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQRemarkInputController::~VQRemarkInputController() = default;

void VQRemarkInputController::loadView()
{
    const RemarksPopupSkeleton views = RemarksPopupSkeleton::make(
        {QStringLiteral("VQRemarkInputController"), DesignWidth, DesignHeight, TopHeight, MarkHeight, LineHeight,
         RemarksHeight, BottomHeight, 40, remarkinput::TagStyle});
    topView = views.topView;
    titleLabel = views.titleLabel;
    closeButton = views.closeButton;
    markView = views.markView;
    markTitleLabel = views.markTitleLabel;
    markTextField = views.markTextField;
    lineView = views.lineView;
    remarksView = views.remarksView;
    remarksTitleLabel = views.remarksTitleLabel;
    remarksTextView = views.remarksTextView;
    bottomView = views.bottomView;
    okButton = views.okButton;

    // The ticket tags between the remarks and the footer.
    scrollView = new platform::ui::ScrollView(views.root);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    scrollView->setGeometry(0, TopHeight + MarkHeight + LineHeight + RemarksHeight, DesignWidth, TagAreaHeight);

    setView(views.root);
}

void VQRemarkInputController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    localizationString();
    initBind();
    initUserTicketTagData();
    initUI();
    initData();
    if (hasShowTagSelectView)
        refreshUserTicketTagUI();
}

void VQRemarkInputController::localizationString()
{
    const char* title = "";
    if (inputMakrRemarksType == MarkAndRemarks)
        title = "输入牌号和备注";
    else if (inputMakrRemarksType == MarkOnly)
        title = "输入牌号";
    else if (inputMakrRemarksType == RemarksOnly)
        title = "输入备注";
    titleLabel->setText(*title ? remarkinput::loc(title) : QString());
    markTitleLabel->setText(remarkinput::loc("您的牌号"));
    remarksTitleLabel->setText(remarkinput::loc("输入备注"));
    okButton->setText(remarkinput::loc("确定"));
}

void VQRemarkInputController::initBind()
{
    // Copies: the host removes the popup inside its callback.
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (CancelBlock block = cancelBlock)
            block();
    });
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (isMeetRequired())
            ok();
    });
}

void VQRemarkInputController::initUI()
{
    if (inputMakrRemarksType != MarkOnly && inputMakrRemarksType != RemarksOnly)
        return;
    QWidget* root = view();
    QWidget* shown = inputMakrRemarksType == MarkOnly ? markView.data() : remarksView.data();
    QWidget* hidden = inputMakrRemarksType == MarkOnly ? remarksView.data() : markView.data();
    const int w = root->width();
    const int t = topView->height();
    const int s = shown->height();
    int given = hidden->height() + lineView->height();

    hidden->hide();
    lineView->hide();
    shown->move((w - shown->width()) / 2, t);
    int a = 0;
    if (hasShowTagSelectView) {
        a = scrollView->height();
        scrollView->move((w - scrollView->width()) / 2, t + s);
    } else {
        scrollView->hide();
        given += scrollView->height();
    }
    bottomView->move((w - bottomView->width()) / 2, t + s + a);
    root->setGeometry(root->x(), root->y(), w, root->height() - given);
}

void VQRemarkInputController::initData()
{
    markTextField->setText(mark);
    remarksTextView->setPlainText(remarks);
    remarksTextView->moveCursor(QTextCursor::End);
}

void VQRemarkInputController::setFirstResponder()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    if (inputMakrRemarksType == MarkAndRemarks || inputMakrRemarksType == MarkOnly)
        markTextField->becomeFirstResponder();
    else if (inputMakrRemarksType == RemarksOnly)
        remarksTextView->setFocus();
}

void VQRemarkInputController::ok()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    QList<std::int64_t> uids;
    for (const auto& tag : std::as_const(selectedUserTicketTagList))
        uids.append(tag->uid);
    if (OkBlock block = okBlock)
        block(inputMakrRemarksType, markTextField->text(), remarksTextView->toPlainText(), uids);
}

// --- Tag panel ---

void VQRemarkInputController::initUserTicketTagData()
{
    getTagData();
    selectedUserTicketTagList.clear();
    hasShowTagSelectView = !tagGroupList.isEmpty();
    if (hasShowTagSelectView) {
        attributeButtonNormalStyle = QStringLiteral("VQProductAttributeNormalButton");
        attributeButtonSelectedStyle = QStringLiteral("VQProductAttributeSelectedButton");
    }
}

void VQRemarkInputController::getTagData()
{
    QMap<std::int64_t, Tags> map;
    Groups groups;
    VQTicketTagControl::getTagDataToTagGroupUidAndTagMap(map, groups);
    tagGroupUidAndTagMap = map;
    tagGroupList = groups;
}

void VQRemarkInputController::refreshUserTicketTagUI()
{
    QWidget* area = scrollView->contentView();
    qDeleteAll(area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    const int w = scrollView->width();
    tagGroupUidAndTagButtonMap.clear();

    int y = 0;
    for (const auto& group : std::as_const(tagGroupList)) {
        createGroupTitleViewToSuperView(area, tagGroupTitleFormatWithTagGroup(*group), y);
        y += 35;
        const Tags tags = tagGroupUidAndTagMap.value(group->uid);
        QList<QPointer<VQTagButton>> buttons;
        for (int j = 0; j < tags.size(); ++j) {
            const auto& tag = tags[j];
            auto* button = new VQTagButton(QRect(40 + (j % 3) * 190, y + 10 + (j / 3) * 50, 150, 40), area);
            button->setText(tag->name);
            remarkinput::fitTitle(button);
            button->userTicketTag = tag;
            button->delegate = this;
            const bool preset = selectedTagUidList.contains(tag->uid);
            setButtonSelected(button, preset);
            if (preset)
                addToSelectedUserTicketTagList(tag);
            button->show();
            buttons.append(button);
        }
        tagGroupUidAndTagButtonMap.insert(group->uid, buttons);
        y += static_cast<int>((tags.size() + 2) / 3) * 50 + 10;
    }
    scrollView->setContentSize(QSizeF(w, y));
}

QWidget* VQRemarkInputController::createGroupTitleViewToSuperView(QWidget* superView, const QString& groupName,
                                                                  double yPos)
{
    const int w = scrollView->width();
    auto* strip = new QWidget(superView);
    strip->setObjectName(QStringLiteral("tagGroupTitleView"));
    strip->setGeometry(0, static_cast<int>(yPos), w, 30);
    auto* label = new QLabel(groupName, strip);
    label->setGeometry(40, 0, w - 80, 29);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #666666;"));
    strip->show();
    return strip;
}

QString VQRemarkInputController::tagGroupTitleFormatWithTagGroup(const VQUserTicketTagGroup& group)
{
    const char* suffix = "(多选非必选)";
    switch (VQTicketTagControl::getTagGroupTypeWithTagGroup(group)) {
    case 2:
        suffix = "(单选非必选)";
        break;
    case 3:
        suffix = "(多选必选)";
        break;
    case 4:
        suffix = "(单选必选)";
        break;
    default:
        break;
    }
    return group.name + remarkinput::loc(suffix);
}

void VQRemarkInputController::setButtonSelected(VQTagButton* button, bool selected)
{
    platform::ui::setStyleClass(button, selected ? attributeButtonSelectedStyle : attributeButtonNormalStyle);
    button->isSelectStatus = selected;
}

void VQRemarkInputController::touchUpInsideForButton(VQTagButton* button)
{
    if (!button || !button->userTicketTag)
        return;
    const auto tag = button->userTicketTag;
    const auto group = VQTicketTagControl::getUserTicketTagGroupWithTagGroups(tagGroupList, tag->groupUid);
    if (!group)
        return;
    switch (VQTicketTagControl::getTagGroupTypeWithTagGroup(*group)) {
    case 2:
        processSingleWithTagButton(button, tag);
        break;
    case 3:
        processMultipleAndRequiredWithTagButton(button, tag);
        break;
    case 4:
        processSingleAndRequiredWithTagButton(button, tag);
        break;
    default:
        processMultipleWithTagButton(button, tag);
        break;
    }
}

void VQRemarkInputController::processMultipleWithTagButton(VQTagButton* button,
                                                           const std::shared_ptr<VQUserTicketTag>& tag)
{
    if (button->isSelectStatus)
        removeFromSelectedUserTicketTagList({tag});
    else
        addToSelectedUserTicketTagList(tag);
    setButtonSelected(button, !button->isSelectStatus);
}

void VQRemarkInputController::processSingleWithTagButton(VQTagButton* button,
                                                         const std::shared_ptr<VQUserTicketTag>& tag)
{
    const bool wasSelected = button->isSelectStatus;
    for (const auto& other : tagGroupUidAndTagButtonMap.value(tag->groupUid))
        if (other)
            setButtonSelected(other, false);
    if (wasSelected) {
        removeFromSelectedUserTicketTagList(tagGroupUidAndTagMap.value(tag->groupUid));
    } else {
        removeAllSelectedWithGroupUid(tag->groupUid);
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
    }
}

void VQRemarkInputController::processMultipleAndRequiredWithTagButton(VQTagButton* button,
                                                                      const std::shared_ptr<VQUserTicketTag>& tag)
{
    if (!button->isSelectStatus) {
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
        return;
    }
    removeFromSelectedUserTicketTagList({tag});
    if (canRemoveWithTicketTag(*tag)) {
        setButtonSelected(button, false);
    } else {
        // The group's last tag stays; it moves to the end of the selection.
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
    }
}

void VQRemarkInputController::processSingleAndRequiredWithTagButton(VQTagButton*,
                                                                    const std::shared_ptr<VQUserTicketTag>& tag)
{
    removeFromSelectedUserTicketTagList(tagGroupUidAndTagMap.value(tag->groupUid));
    addToSelectedUserTicketTagList(tag);
    for (const auto& other : tagGroupUidAndTagButtonMap.value(tag->groupUid))
        if (other)
            setButtonSelected(other, other->userTicketTag && other->userTicketTag->uid == tag->uid);
}

void VQRemarkInputController::addToSelectedUserTicketTagList(const std::shared_ptr<VQUserTicketTag>& tag)
{
    const bool known = std::any_of(selectedUserTicketTagList.cbegin(), selectedUserTicketTagList.cend(),
                                   [&](const auto& t) { return t->uid == tag->uid; });
    if (!known)
        selectedUserTicketTagList.append(tag);
}

void VQRemarkInputController::removeFromSelectedUserTicketTagList(const Tags& tags)
{
    for (const auto& tag : tags)
        selectedUserTicketTagList.removeIf([&](const auto& t) { return t->uid == tag->uid; });
}

void VQRemarkInputController::removeAllSelectedWithGroupUid(std::int64_t groupUid)
{
    selectedUserTicketTagList.removeIf([&](const auto& t) { return t->groupUid == groupUid; });
}

bool VQRemarkInputController::canRemoveWithTicketTag(const VQUserTicketTag& tag) const
{
    return std::any_of(selectedUserTicketTagList.cbegin(), selectedUserTicketTagList.cend(),
                       [&](const auto& t) { return t->groupUid == tag.groupUid; });
}

bool VQRemarkInputController::isMeetRequired()
{
    QList<std::int64_t> groupUids;
    for (const auto& tag : std::as_const(selectedUserTicketTagList))
        if (!groupUids.contains(tag->groupUid))
            groupUids.append(tag->groupUid);
    if (VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids(groupUids))
        return true;
    platform::Prompts::shared().alert(
        {QString(), remarkinput::loc("有必选标签分组未选择标签，请至少选择一个"), {{remarkinput::loc("OK")}}}, nullptr);
    return false;
}
