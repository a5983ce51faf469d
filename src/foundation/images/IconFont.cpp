#include "foundation/images/IconFont.h"

#include <QFontDatabase>
#include <QLoggingCategory>

#include <mutex>

namespace iconfont_detail {

Q_LOGGING_CATEGORY(lcIconFont, "ledrix.iconfont")

struct State {
    std::mutex mutex;
    bool attempted = false;
    QString family;
    QString name;
};

State& state()
{
    static State s;
    return s;
}

} // namespace iconfont_detail

static void loadIconFontResource()
{
    Q_INIT_RESOURCE(iconfont);
}

bool IconFont::setFontName(const QString& name)
{
    auto& s = iconfont_detail::state();
    std::lock_guard lock(s.mutex);
    if (!s.attempted) {
        s.attempted = true;
        loadIconFontResource();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/iconfont.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            qCWarning(iconfont_detail::lcIconFont, "the icon font could not be loaded");
        else
            s.family = families.first();
    }
    if (!s.name.isEmpty() && s.name != name)
        QFont::removeSubstitutions(s.name);
    s.name = name;
    if (s.family.isEmpty())
        return false;
    if (name != s.family)
        QFont::insertSubstitution(name, s.family);
    return true;
}

QString IconFont::fontName()
{
    auto& s = iconfont_detail::state();
    std::lock_guard lock(s.mutex);
    return s.name;
}

QString IconFont::family()
{
    auto& s = iconfont_detail::state();
    std::lock_guard lock(s.mutex);
    return s.family;
}

QFont IconFont::fontWithSize(double pointSize)
{
    auto& s = iconfont_detail::state();
    std::lock_guard lock(s.mutex);
    QFont font;
    if (!s.family.isEmpty())
        font.setFamily(s.family);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}
