#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>

#include <variant>

class QPainter;

// Shapes at their final places, in points. The screen, the preview and the printer all paint
// drawings; they differ only in their painter's scale.
class Drawing
{
public:
    struct Fill
    {
        QRectF area;
        QColor color;
    };
    struct Stroke
    {
        QLineF line;
        QColor color;
        double width;
    };
    struct Text
    {
        QString text; // one line
        QPointF baseline;
        QRectF clip;
        QFont font;
        QColor color;
    };
    using Shape = std::variant<Fill, Stroke, Text>;

    void add(const Shape &shape) { m_shapes << shape; }
    void addOutline(const QRectF &area, const QColor &color);

    void paint(QPainter &painter) const;

private:
    QList<Shape> m_shapes;
};
