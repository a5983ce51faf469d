#pragma once

#include <QFrame>
#include <QListWidget>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

// The drop-down list of editions under the cashier login's edition button:
// one row per title, its tag the row's index; choosing a row closes the list
// and reports the tag.
class IndustryVersionMenu : public QFrame {
    Q_OBJECT
public:
    static constexpr int RowHeight = 50;

    IndustryVersionMenu(const QStringList& titles, std::function<void(int tag)> chosen, QWidget* parent);
    ~IndustryVersionMenu() override;

    // Shows the list in its parent from `rect`.
    void showFromRect(const QRect& rect);
    void close();
    bool isOpen() const;

    QListWidget* list() const { return list_; }
    // Chooses row `tag` as a tap would.
    void choose(int tag);

private:
    QPointer<QListWidget> list_;
    std::function<void(int)> chosen_;
};
