#pragma once

#include "runtime/datawindow/datastore.h"

#include <QRect>

class QPainter;

// The rows of a DataStore as a control shows them: the header and the footer stay in place while
// the rows and the summary scroll between them. Sizes and positions are in pixels; positions
// count from the top-left corner of the control's viewport.
class RowView
{
public:
    struct Hit
    {
        int row = 0;     // 0 outside the rows
        int object = -1; // the index in the layout
    };

    // `visible` is the part of the content that the viewport shows.
    RowView(const DataStore &store, const QRect &visible);

    QSize contentSize() const;
    // The part of the viewport in which the rows scroll.
    QRect body() const;
    QRect rowRect(int row) const;
    QRect objectRect(const LayoutObject &object, int row) const;
    Hit hitAt(QPoint position) const;

    // Only the rows in sight are made up, however many there are.
    void paint(QPainter &painter) const;

private:
    double bandTop(Band band, int row) const;
    double bandHeight(Band band) const;
    int rowAt(int y) const;

    const DataStore &m_store;
    const DataObject &m_object;
    QRect m_visible;
};
