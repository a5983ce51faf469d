#pragma once

#include "platform/uikit/EdgeInsets.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/TableViewCell.h"

#include <any>
#include <functional>

namespace platform::ui {
class ImageView;
class TableView;
} // namespace platform::ui

// Base of the list cells of the older screens: the house style (grey
// selected background, dark grey 15-point labels) and a hairline along the
// bottom that hides while the row is selected or highlighted.
//
// Build cells with initWithStyle<T>() or initWithNib<T>() (or register the
// class with a table view), never with a bare constructor: both paths end in
// create(), which subclasses extend through cellDidLoaded(). Subclasses
// declare Q_OBJECT so that cellIdentifier<T>() names them.
class VQCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit VQCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                    QWidget* parent = nullptr);
    ~VQCell() override;

    // A cell of class T in the given style (the platform's numbers; 3 is the
    // subtitle style).
    template <class T = VQCell>
    static T* initWithStyle(int style, const QString& reuseIdentifier)
    {
        T* cell = new T(static_cast<Style>(style), reuseIdentifier);
        static_cast<VQCell*>(cell)->style_ = style;
        cell->create();
        return cell;
    }
    // A cell of class T as built from its interface file (style 0).
    template <class T = VQCell>
    static T* initWithNib()
    {
        return platform::ui::instantiateFromNib<T>();
    }

    // The style it was created with; 0 for a cell from an interface file.
    int style() const;

    // Anything the owning screen attaches (a printer, a record); never read here.
    std::any userData;

    // Only left and right are used: the hairline's distance from the edges.
    platform::ui::EdgeInsets bottomLineEdge() const;
    void setBottomLineEdge(const platform::ui::EdgeInsets& edge);
    platform::ui::ImageView* bottomLine() const;

    // Called with the cell at the end of every layout pass.
    void setViewDidLayoutSubviewBlock(std::function<void(VQCell*)> block);

    void awakeFromNib() override;
    // The house style; runs once per cell from either creation path.
    virtual void create();
    // Hook for subclasses; the base never calls it.
    virtual void configureCell();
    // Hook at the end of create(), before the hairline comes to the front.
    virtual void cellDidLoaded();
    virtual void createBottomLine();

    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;

    static qreal cellRecommendedHeight();
    static qreal cellRecommendedHeightFromTableView(platform::ui::TableView* tableView);
    // The reuse identifier of class T: its own class name.
    template <class T = VQCell>
    static QString cellIdentifier()
    {
        return QString::fromLatin1(T::staticMetaObject.className());
    }

private:
    void updateBottomLineForState(bool on);

    int style_ = 0;
    platform::ui::EdgeInsets bottomLineEdge_;
    platform::ui::ImageView* bottomLine_ = nullptr;
    std::function<void(VQCell*)> didLayoutSubviews_;
};
