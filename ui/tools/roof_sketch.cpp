/*
 * Draws a schematic gable roof for the roof window, standing on a cut-off storey, with dimension
 * arrows for height and width and an arc for the pitch. setRoof stores the width and the optional
 * height and pitch, rebuilds the accessible description from the same label texts, and schedules a
 * repaint. paintEvent derives a drawing angle, fits the triangle into the widget and draws the
 * labels. A missing height or pitch is labelled "?".
 */
#include "ui/tools/roof_sketch.h"

#include "model/german_numbers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv {

namespace {

// The drawing angle used when neither the pitch nor a usable height is known.
constexpr int kDefaultPitch = 38;
// Very flat or very steep roofs are drawn at a legible slope; the labels carry the real values.
constexpr double kMinDrawnPitch = 12;
constexpr double kMaxDrawnPitch = 72;

// Draws a filled triangle 6 px long and 6 px wide with its point at tip, pointing away from from.
// Coincident points draw nothing, which avoids dividing by a zero length.
void drawArrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    const QPointF unit = d / length;
    // The direction turned by 90°, so the two base corners lie 3 px on either side of the line.
    const QPointF normal(-unit.y(), unit.x());
    const double size = 6;
    const QPointF base = tip - unit * size;
    p.drawPolygon(QPolygonF{tip, base + normal * (size / 2), base - normal * (size / 2)});
}

// Draws a line with an outward-pointing arrow head at each end; the caller sets the brush that
// fills the heads.
void drawDimension(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    drawArrowHead(p, a, b);
    drawArrowHead(p, b, a);
}

} // namespace

RoofSketch::RoofSketch(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QString::fromUtf8("Skizze des Satteldachs"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize RoofSketch::sizeHint() const
{
    return {300, 220};
}

QSize RoofSketch::minimumSizeHint() const
{
    return {240, 180};
}

void RoofSketch::setRoof(float width, std::optional<float> height, std::optional<int> pitch)
{
    m_width = width;
    m_height = height;
    m_pitch = pitch;
    // The description repeats the drawn labels, so a screen reader gets the same numbers as the
    // picture.
    setAccessibleDescription(QStringLiteral("Breite ") + formatNumber("%f", width) + QStringLiteral(" m, ") +
                             heightText() + QStringLiteral(", Neigung ") + pitchText());
    update();
}

QString RoofSketch::heightText() const
{
    return QStringLiteral("h = ") +
           (m_height ? formatNumber("%f", *m_height) + QStringLiteral(" m") : QStringLiteral("?"));
}

QString RoofSketch::pitchText() const
{
    return m_pitch ? QString::number(*m_pitch) + QString::fromUtf8("°") : QStringLiteral("?");
}

void RoofSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.base());
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // A known pitch wins. Otherwise the angle comes from height and half the width: for width 10
    // and height 5, atan(5 / 5) gives 45°. With neither value, or with width 0, the angle is 38°.
    double degrees = kDefaultPitch;
    if (m_pitch)
        degrees = *m_pitch;
    else if (m_height && m_width > 0)
        degrees = std::atan(*m_height / (m_width / 2.0)) * 180 / std::numbers::pi;
    // For example, 5° is drawn as 12° and 80° as 72°; the labels still show the stored values.
    degrees = std::clamp(degrees, kMinDrawnPitch, kMaxDrawnPitch);
    const double slope = std::tan(degrees * std::numbers::pi / 180);

    const QFontMetrics fm = fontMetrics();
    const double textHeight = fm.height();
    // Room for the width below, the height label right of the ridge and a storey stub under the roof.
    const QRectF area = QRectF(rect()).adjusted(16, textHeight + 8, -16, -(2 * textHeight + 28));
    // The base takes 80% of the area's width unless the rise would then exceed the area's height,
    // since rise = base / 2 · slope. For an area of 268 × 100 at 45° (slope 1), min(214.4, 200)
    // gives a base of 200 and a rise of 100.
    double base = std::min(area.width() * 0.8, 2 * area.height() / slope);
    const double rise = base / 2 * slope;
    // Centres the triangle vertically: the eave line lies at top + (height + rise) / 2, so the
    // ridge lies at top + (height − rise) / 2.
    const QPointF left(area.center().x() - base / 2, area.top() + (area.height() + rise) / 2);
    const QPointF right(left.x() + base, left.y());
    const QPointF ridge(area.center().x(), left.y() - rise);

    // The storey below, cut off: the roof stands on its ceiling.
    const double wallHeight = textHeight + 6;
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.setBrush(pal.color(QPalette::AlternateBase));
    // The storey is drawn before the roof, so the roof's outline covers the shared ceiling edge.
    p.drawRect(QRectF(left, QPointF(right.x(), left.y() + wallHeight)));

    QPainterPath roof;
    roof.moveTo(left);
    roof.lineTo(ridge);
    roof.lineTo(right);
    roof.closeSubpath();
    p.setPen(QPen(QColor(120, 40, 20), 2.5));
    p.setBrush(QColor(196, 92, 60, 90));
    p.drawPath(roof);

    const QColor ink = pal.color(QPalette::WindowText);
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);

    // Height: from the floor of the roof storey to the ridge.
    const QPointF foot(ridge.x(), left.y());
    drawDimension(p, ridge, foot);
    const QString height = heightText();
    p.drawText(QPointF(ridge.x() + 6, (ridge.y() + foot.y()) / 2 + fm.ascent() / 2.0), height);

    // Pitch: the angle at the left eave between the ceiling and the roof plane.
    const double radius = std::min(base / 4, 40.0);
    p.setBrush(Qt::NoBrush);
    // QPainter measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, so
    // the arc runs from the ceiling up to the roof plane: 45° becomes 720.
    p.drawArc(QRectF(left.x() - radius, left.y() - radius, 2 * radius, 2 * radius), 0,
              static_cast<int>(std::lround(degrees * 16)));
    const double half = degrees / 2 * std::numbers::pi / 180;
    // The label sits on the angle's bisector, 4 px outside the arc. The y offset is subtracted
    // because screen y grows downward.
    const QPointF label(left.x() + (radius + 4) * std::cos(half), left.y() - (radius + 4) * std::sin(half));
    p.drawText(QPointF(label.x(), label.y() + fm.ascent() / 2.0), pitchText());

    // Width: the span of the roof.
    p.setBrush(ink);
    // The width dimension lies 10 px below the storey stub, inside the bottom margin that was
    // reserved when the area was computed.
    const double dimY = left.y() + wallHeight + 10;
    drawDimension(p, QPointF(left.x(), dimY), QPointF(right.x(), dimY));
    const QString width = QStringLiteral("B = ") + formatNumber("%f", m_width) + QStringLiteral(" m");
    p.drawText(QRectF(left.x(), dimY + 2, base, textHeight + 4), Qt::AlignHCenter | Qt::AlignTop, width);
}

} // namespace orv
