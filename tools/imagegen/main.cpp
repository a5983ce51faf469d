// Draws the application's pictures into the folder given as the only
// argument (resources/images) and writes the resource list appimages.qrc
// beside them. Flat colours and simple shapes keep the files small.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const QColor Red(0xFF, 0x48, 0x48);
const QColor Blue(27, 145, 197);
const QColor Grey(0x99, 0x99, 0x99);
const QColor LightGrey(0xCC, 0xCC, 0xCC);
const QColor Ink(0x33, 0x33, 0x33);

struct Entry {
    QString file;  // in the images folder
    QString alias; // the name the code asks for; empty: the file name
};

QDir out;
QList<Entry> written;

QImage canvas(int width, int height, const QColor& fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void save(const QImage& image, const QString& file, const QString& alias = {})
{
    const bool jpeg = file.endsWith(QLatin1String(".jpg"));
    const QImage stored = jpeg ? image.convertToFormat(QImage::Format_RGB32) : image.convertToFormat(QImage::Format_ARGB32);
    if (!stored.save(out.filePath(file), jpeg ? "JPG" : "PNG", jpeg ? 80 : -1)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        std::exit(1);
    }
    written.append({file, alias});
}

void antialiased(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- small marks --------------------------------------------------------

void separator()
{
    save(canvas(2, 1, LightGrey), QStringLiteral("cell_seperator_line_bottom.png"));
}

void selectionMarks()
{
    QImage chosen = canvas(48, 48);
    {
        QPainter p(&chosen);
        antialiased(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QRectF(2, 2, 44, 44));
        p.setPen(roundPen(Qt::white, 5));
        p.drawPolyline(QPolygonF({QPointF(13, 25), QPointF(21, 33), QPointF(35, 17)}));
    }
    save(chosen, QStringLiteral("n_member_selected.png"));

    QImage open = canvas(48, 48);
    {
        QPainter p(&open);
        antialiased(p);
        p.setPen(QPen(LightGrey, 3));
        p.drawEllipse(QRectF(3.5, 3.5, 41, 41));
    }
    save(open, QStringLiteral("n_member_normal.png"));

    QImage into = canvas(48, 48);
    {
        QPainter p(&into);
        antialiased(p);
        p.setPen(roundPen(Grey, 5));
        p.drawPolyline(QPolygonF({QPointF(18, 10), QPointF(32, 24), QPointF(18, 38)}));
    }
    save(into, QStringLiteral("n_go_into.png"));
}

void topBarIcons()
{
    QImage gear = canvas(28, 28);
    {
        QPainter p(&gear);
        antialiased(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Grey);
        p.translate(14, 14);
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.drawRoundedRect(QRectF(-3, -13, 6, 8), 1.5, 1.5);
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 9.5, 9.5);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(0, 0), 4, 4);
    }
    save(gear, QStringLiteral("netOrde_setting.png"));

    QImage list = canvas(28, 28);
    {
        QPainter p(&list);
        antialiased(p);
        for (int row = 0; row < 3; ++row) {
            const qreal y = 7 + row * 7;
            p.setPen(Qt::NoPen);
            p.setBrush(Grey);
            p.drawEllipse(QPointF(5, y), 2.2, 2.2);
            p.setPen(roundPen(Grey, 3));
            p.drawLine(QPointF(11, y), QPointF(24, y));
        }
    }
    save(list, QStringLiteral("detailList@2x.png"));
}

void keypadArrows()
{
    for (const bool up : {true, false}) {
        QImage arrow = canvas(30, 15);
        QPainter p(&arrow);
        antialiased(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(up ? QPolygonF({QPointF(0, 15), QPointF(15, 0), QPointF(30, 15)})
                         : QPolygonF({QPointF(0, 0), QPointF(15, 15), QPointF(30, 0)}));
        p.end();
        save(arrow, up ? QStringLiteral("n_upward_arrow.png") : QStringLiteral("n_downward_arrow.png"));
    }
}

void cartButtons()
{
    QImage decrease = canvas(48, 48);
    {
        QPainter p(&decrease);
        antialiased(p);
        p.setPen(QPen(Grey, 3));
        p.drawEllipse(QRectF(3.5, 3.5, 41, 41));
        p.setPen(roundPen(Grey, 4));
        p.drawLine(QPointF(14, 24), QPointF(34, 24));
    }
    save(decrease, QStringLiteral("decrease_for_shopping_cart.png"));

    QImage remove = canvas(48, 48);
    {
        QPainter p(&remove);
        antialiased(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QRectF(2, 2, 44, 44));
        p.setPen(roundPen(Qt::white, 4));
        p.drawLine(QPointF(16, 16), QPointF(32, 32));
        p.drawLine(QPointF(32, 16), QPointF(16, 32));
    }
    save(remove, QStringLiteral("delete_for_shopping_cart.png"));
}

// ---- pictograms shared by the edition tiles and the product pictures ----

enum class Glyph { Bag, Bowl, Shirt, Bottle, Star, Cake, Flower, Note, Paw, Picture };

// Draws the glyph in `colour` inside a square `box`.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& colour)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPen line = roundPen(colour, 7);
    switch (glyph) {
    case Glyph::Bag:
        p.drawRoundedRect(QRectF(20, 38, 60, 50), 6, 6);
        p.setBrush(Qt::NoBrush);
        p.setPen(line);
        p.drawArc(QRectF(34, 16, 32, 40), 0, 180 * 16);
        break;
    case Glyph::Bowl: {
        QPainterPath bowl;
        bowl.moveTo(14, 50);
        bowl.arcTo(QRectF(14, 20, 72, 64), 180, 180);
        bowl.closeSubpath();
        p.drawPath(bowl);
        p.drawRoundedRect(QRectF(36, 80, 28, 8), 3, 3);
        p.setPen(line);
        p.drawLine(QPointF(52, 42), QPointF(80, 12));
        p.drawLine(QPointF(62, 44), QPointF(88, 20));
        break;
    }
    case Glyph::Shirt:
        p.drawPolygon(QPolygonF({QPointF(36, 14), QPointF(44, 22), QPointF(56, 22), QPointF(64, 14), QPointF(90, 28),
                                 QPointF(80, 46), QPointF(70, 40), QPointF(70, 88), QPointF(30, 88), QPointF(30, 40),
                                 QPointF(20, 46), QPointF(10, 28)}));
        break;
    case Glyph::Bottle:
        p.drawRoundedRect(QRectF(32, 36, 36, 54), 10, 10);
        p.drawRect(QRectF(36, 26, 28, 10));
        p.drawRoundedRect(QRectF(44, 10, 12, 18), 6, 6);
        break;
    case Glyph::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 ? 18 : 40;
            star << QPointF(50 + r * std::cos(angle), 54 + r * std::sin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    case Glyph::Cake:
        p.drawRoundedRect(QRectF(16, 58, 68, 30), 5, 5);
        p.drawRoundedRect(QRectF(26, 38, 48, 24), 5, 5);
        p.drawRect(QRectF(47, 22, 6, 16));
        p.drawEllipse(QPointF(50, 16), 5, 7);
        break;
    case Glyph::Flower:
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = -std::numbers::pi / 2 + petal * 2 * std::numbers::pi / 5;
            p.drawEllipse(QPointF(50 + 22 * std::cos(angle), 50 + 22 * std::sin(angle)), 16, 16);
        }
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(50, 50), 10, 10);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawEllipse(QPointF(50, 50), 7, 7);
        break;
    case Glyph::Note:
        p.drawEllipse(QPointF(30, 76), 14, 11);
        p.drawEllipse(QPointF(72, 68), 14, 11);
        p.drawRect(QRectF(38, 20, 7, 56));
        p.drawRect(QRectF(80, 12, 7, 56));
        p.drawPolygon(QPolygonF({QPointF(38, 20), QPointF(87, 12), QPointF(87, 26), QPointF(38, 34)}));
        break;
    case Glyph::Paw:
        p.drawEllipse(QPointF(50, 66), 22, 18);
        p.drawEllipse(QPointF(24, 42), 9, 11);
        p.drawEllipse(QPointF(40, 28), 9, 11);
        p.drawEllipse(QPointF(60, 28), 9, 11);
        p.drawEllipse(QPointF(76, 42), 9, 11);
        break;
    case Glyph::Picture:
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(colour, 6));
        p.drawRoundedRect(QRectF(14, 22, 72, 56), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(20, 72), QPointF(42, 44), QPointF(56, 60), QPointF(64, 52), QPointF(80, 72)}));
        p.drawEllipse(QPointF(68, 36), 6, 6);
        break;
    }
    p.restore();
}

void editionTiles()
{
    const struct {
        const char* file;
        const char16_t* name;
        QColor colour;
        Glyph glyph;
    } editions[] = {
        {"edition_retail.png", u"零售版.png", QColor(0xFF, 0x8A, 0x3D), Glyph::Bag},
        {"edition_dining.png", u"餐饮版.png", QColor(0xE8, 0x54, 0x3E), Glyph::Bowl},
        {"edition_clothing.png", u"服装版.png", QColor(0x3D, 0x8B, 0xFF), Glyph::Shirt},
        {"edition_mother_baby.png", u"母婴版.png", QColor(0xFF, 0x6F, 0xA5), Glyph::Bottle},
        {"edition_life_services.png", u"生活服务.png", QColor(0x2B, 0xB6, 0x73), Glyph::Star},
        {"edition_baking.png", u"烘焙.png", QColor(0xC9, 0x8A, 0x4B), Glyph::Cake},
        {"edition_beauty.png", u"美业版.png", QColor(0xB4, 0x5C, 0xE6), Glyph::Flower},
        {"edition_art_training.png", u"琴行版.png", QColor(0x4A, 0x5B, 0xD4), Glyph::Note},
    };
    for (const auto& edition : editions) {
        QImage tile = canvas(192, 192);
        QPainter p(&tile);
        antialiased(p);
        p.setPen(Qt::NoPen);
        p.setBrush(edition.colour);
        p.drawRoundedRect(QRectF(0, 0, 192, 192), 36, 36);
        drawGlyph(p, edition.glyph, QRectF(36, 36, 120, 120), Qt::white);
        p.end();
        save(tile, QString::fromLatin1(edition.file), QString::fromUtf16(edition.name));
    }
}

// A light tint of the colour, as if laid over white at `alpha`.
QColor tint(const QColor& colour, double alpha)
{
    const auto mix = [alpha](int c) { return static_cast<int>(std::lround(255 - (255 - c) * alpha)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

void productPictures()
{
    const struct {
        const char* family;
        QColor colour;
        Glyph glyph;
    } families[] = {
        {"national", QColor(0x8A, 0x96, 0xA3), Glyph::Bag},      {"repast", QColor(0xE8, 0x54, 0x3E), Glyph::Bowl},
        {"clothing", QColor(0x3D, 0x8B, 0xFF), Glyph::Shirt},    {"maternalChild", QColor(0xFF, 0x6F, 0xA5), Glyph::Bottle},
        {"baking", QColor(0xC9, 0x8A, 0x4B), Glyph::Cake},       {"pet", QColor(0x2B, 0xB6, 0x73), Glyph::Paw},
    };
    const struct {
        const char* name;
        int width;
        int height;
    } sizes[] = {{"small", 240, 240}, {"large", 360, 360}, {"Immerse", 480, 360}};
    for (const auto& family : families)
        for (const auto& size : sizes)
            for (const bool combo : {false, true}) {
                QImage picture = canvas(size.width, size.height, tint(family.colour, 0.12));
                QPainter p(&picture);
                antialiased(p);
                const qreal side = std::min(size.width, size.height) * 0.5;
                const QRectF box((size.width - side) / 2, (size.height - side) / 2, side, side);
                drawGlyph(p, family.glyph, box, tint(family.colour, 0.55));
                if (combo) {
                    // A set of several products: a second, smaller glyph on a badge.
                    const qreal badge = side * 0.42;
                    const QRectF badgeBox(box.right() - badge * 0.6, box.bottom() - badge * 0.6, badge, badge);
                    p.setPen(Qt::NoPen);
                    p.setBrush(tint(family.colour, 0.55));
                    p.drawEllipse(badgeBox);
                    p.setPen(roundPen(Qt::white, badge * 0.12));
                    const QPointF c = badgeBox.center();
                    p.drawLine(QPointF(c.x() - badge * 0.22, c.y()), QPointF(c.x() + badge * 0.22, c.y()));
                    p.drawLine(QPointF(c.x(), c.y() - badge * 0.22), QPointF(c.x(), c.y() + badge * 0.22));
                }
                p.end();
                save(picture, QStringLiteral("n_default_%1_product_%2_photo_%3.png")
                                  .arg(QLatin1String(family.family), QLatin1String(size.name),
                                       combo ? QStringLiteral("combo") : QStringLiteral("single")));
            }

    QImage empty = canvas(240, 240, QColor(0xF0, 0xF0, 0xF0));
    {
        QPainter p(&empty);
        antialiased(p);
        drawGlyph(p, Glyph::Picture, QRectF(60, 60, 120, 120), LightGrey);
    }
    save(empty, QStringLiteral("n_null-default-pic.png"));
}

// ---- the word-mark and the backgrounds -----------------------------------

void logo()
{
    QImage mark = canvas(360, 96);
    QPainter p(&mark);
    antialiased(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawRoundedRect(QRectF(4, 12, 72, 72), 16, 16);
    p.setPen(roundPen(Qt::white, 10));
    p.drawPolyline(QPolygonF({QPointF(28, 30), QPointF(28, 66), QPointF(54, 66)}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    const QRectF text(92, 0, 268, 96);
    const QString led = QStringLiteral("Led");
    p.setPen(Ink);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, led);
    p.setPen(Red);
    p.drawText(text.adjusted(p.fontMetrics().horizontalAdvance(led), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rix"));
    p.end();
    save(mark, QStringLiteral("logo.png"));
}

void background(const QString& file, const QColor& top, const QColor& bottom, const QColor& shapes)
{
    QImage image = canvas(1024, 768);
    QPainter p(&image);
    antialiased(p);
    QLinearGradient gradient(0, 0, 0, 768);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    QColor soft = shapes;
    soft.setAlphaF(0.35);
    p.setBrush(soft);
    p.drawEllipse(QPointF(180, 620), 320, 320);
    p.drawEllipse(QPointF(900, 160), 260, 260);
    soft.setAlphaF(0.2);
    p.setBrush(soft);
    p.drawEllipse(QPointF(640, 700), 200, 200);
    p.end();
    save(image, file);
}

void writeResourceList()
{
    QFile file(out.filePath(QStringLiteral("appimages.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "could not write the resource list\n");
        std::exit(1);
    }
    QTextStream stream(&file);
    stream << "<!DOCTYPE RCC>\n<!-- Written by tools/imagegen. -->\n<RCC version=\"1.0\">\n"
           << "  <qresource prefix=\"/images\">\n";
    for (const Entry& entry : written) {
        if (entry.alias.isEmpty())
            stream << "    <file>" << entry.file << "</file>\n";
        else
            stream << "    <file alias=\"" << entry.alias << "\">" << entry.file << "</file>\n";
    }
    stream << "  </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen <resources/images folder>\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 1;
    }
    separator();
    selectionMarks();
    topBarIcons();
    keypadArrows();
    cartButtons();
    editionTiles();
    productPictures();
    logo();
    background(QStringLiteral("bg_main.jpg"), QColor(0xF4, 0xF6, 0xF8), QColor(0xDC, 0xE3, 0xEA), Qt::white);
    background(QStringLiteral("bg_main_beauty.jpg"), QColor(0xFB, 0xEF, 0xF2), QColor(0xF1, 0xD5, 0xDE), Qt::white);
    writeResourceList();
    std::printf("%lld pictures written to %s\n", static_cast<long long>(written.size()), argv[1]);
    return 0;
}
