#include "segmentdisplay.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// A digit's height over the display's, as QLCDNumber draws it (two segment
// lengths in a display twelve fifths of one high), so that a display keeps
// its size.
const double DIGIT_TO_DISPLAY = 5.0 / 6.0;
// A digit is half as wide as it is high.
const double DIGIT_WIDTH_TO_HEIGHT = 0.5;
// A stroke, and the room between two digits, are this share of the height.
const double STROKE_TO_DIGIT = 1.0 / 6.0;

// The seven segments, one bit each.
enum Segment : unsigned {
    TOP = 1u << 0,
    UPPER_RIGHT = 1u << 1,
    LOWER_RIGHT = 1u << 2,
    BOTTOM = 1u << 3,
    LOWER_LEFT = 1u << 4,
    UPPER_LEFT = 1u << 5,
    MIDDLE = 1u << 6,
};

struct Glyph
{
    char character;
    unsigned segments;
};

// The characters a value is written with; any other shows as a blank.
const Glyph GLYPHS[] = {
    {'0', TOP | UPPER_RIGHT | LOWER_RIGHT | BOTTOM | LOWER_LEFT | UPPER_LEFT},
    {'1', UPPER_RIGHT | LOWER_RIGHT},
    {'2', TOP | UPPER_RIGHT | MIDDLE | LOWER_LEFT | BOTTOM},
    {'3', TOP | UPPER_RIGHT | MIDDLE | LOWER_RIGHT | BOTTOM},
    {'4', UPPER_LEFT | MIDDLE | UPPER_RIGHT | LOWER_RIGHT},
    {'5', TOP | UPPER_LEFT | MIDDLE | LOWER_RIGHT | BOTTOM},
    {'6', TOP | UPPER_LEFT | MIDDLE | LOWER_LEFT | LOWER_RIGHT | BOTTOM},
    {'7', TOP | UPPER_RIGHT | LOWER_RIGHT},
    {'8', TOP | UPPER_RIGHT | LOWER_RIGHT | BOTTOM | LOWER_LEFT | UPPER_LEFT | MIDDLE},
    {'9', TOP | UPPER_RIGHT | LOWER_RIGHT | BOTTOM | UPPER_LEFT | MIDDLE},
    {'-', MIDDLE},
    {'e', TOP | UPPER_LEFT | MIDDLE | LOWER_LEFT | BOTTOM},
};

unsigned segmentsOf(QChar character)
{
    for (const Glyph &glyph : GLYPHS)
        if (character == QLatin1Char(glyph.character))
            return glyph.segments;
    return 0;
}

// A digit's size and the thickness of its strokes, in pixels.
struct DigitShape
{
    int width;
    int height;
    int stroke;
};

// The bars of the segments of a digit at `origin`; they meet without gaps.
void drawDigit(QPainter &painter, const QPoint &origin, unsigned segments, const DigitShape &shape,
               const QColor &ink)
{
    const int w = shape.width;
    const int h = shape.height;
    const int s = shape.stroke;
    const int middle = (h - s) / 2;  // the top of the middle bar
    const struct
    {
        Segment segment;
        QRect bar;
    } bars[] = {
        {TOP, QRect(0, 0, w, s)},
        {UPPER_RIGHT, QRect(w - s, 0, s, middle + s)},
        {LOWER_RIGHT, QRect(w - s, middle, s, h - middle)},
        {BOTTOM, QRect(0, h - s, w, s)},
        {LOWER_LEFT, QRect(0, middle, s, h - middle)},
        {UPPER_LEFT, QRect(0, 0, s, middle + s)},
        {MIDDLE, QRect(0, middle, w, s)},
    };
    for (const auto &b : bars)
        if (segments & b.segment)
            painter.fillRect(b.bar.translated(origin), ink);
}

// A decimal point: a square stroke at the foot of its place.
void drawPoint(QPainter &painter, const QPoint &origin, const DigitShape &shape, const QColor &ink)
{
    const QPoint corner((shape.width - shape.stroke) / 2, shape.height - shape.stroke);
    painter.fillRect(QRect(origin + corner, QSize(shape.stroke, shape.stroke)), ink);
}

// What a display of `digits` places shows for `value`, as QLCDNumber
// writes it: printf's "%g" with as many significant digits as fit, right
// aligned; a decimal point takes a place of its own. Longer than `digits`
// where no precision fits.
QString displayText(double value, int digits)
{
    QString text;
    for (int precision = digits; precision > 0; --precision) {
        text = QString::asprintf("%*.*g", digits, precision, value);
        text.replace(QLatin1String("e+"), QLatin1String(" e"));
        if (text.size() <= digits)
            break;
    }
    return text;
}

} // namespace

SegmentDisplay::SegmentDisplay(QWidget *parent) : QLCDNumber(parent) {}

void SegmentDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int places = digitCount();
    const QString text = displayText(value(), places);
    if (places <= 0 || text.size() > places)
        return;

    // The digits as high as the display allows, and no wider than it.
    const QRect room = contentsRect();
    const double advancePerHeight = DIGIT_WIDTH_TO_HEIGHT + STROKE_TO_DIGIT;
    const int height = static_cast<int>(std::min(DIGIT_TO_DISPLAY * room.height(),
                                                 room.width() / (places * advancePerHeight)));
    const DigitShape shape{static_cast<int>(std::lround(DIGIT_WIDTH_TO_HEIGHT * height)), height,
                           std::max(1, static_cast<int>(std::lround(STROKE_TO_DIGIT * height)))};
    const int advance = shape.width + shape.stroke;
    const QPoint first(room.left() + (room.width() - (places * advance - shape.stroke)) / 2,
                       room.top() + (room.height() - height) / 2);

    const QColor ink = palette().color(foregroundRole());
    for (int i = 0; i < text.size(); ++i) {
        const QPoint origin = first + QPoint(i * advance, 0);
        if (text[i] == QLatin1Char('.'))
            drawPoint(painter, origin, shape, ink);
        else
            drawDigit(painter, origin, segmentsOf(text[i]), shape, ink);
    }
}
