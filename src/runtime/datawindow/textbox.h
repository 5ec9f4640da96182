#pragma once

#include "runtime/datawindow/drawing.h"

struct TextStyle
{
    QString face;
    int points;
    bool bold;
    Qt::Alignment alignment;
    QColor color;
    bool shrink; // a text too long for its box gets a smaller size rather than being cut
};

// Sets the text into the box from its top, wrapping onto as many lines as the box has room for.
void addTextBox(Drawing &drawing, const QString &text, const QRectF &box, const TextStyle &style);
