#pragma once

#include "runtime/datawindow/dataobject.h"

#include <QPoint>

class QWidget;

// The widget in which the operator changes one item, whatever the field's edit style.
struct CellEditor
{
    QWidget *widget;
    std::function<void(const Value &)> load;
    // What has been typed or, for a list or a check box, the data value that was chosen.
    std::function<QString()> text;
    // The operator has come into the field: by a click at that point, or by the keyboard.
    std::function<void(std::optional<QPoint> click)> enter;
};

// `chosen` is called when the operator picks from a list or toggles a check box.
CellEditor createCellEditor(const LayoutObject &field, QWidget *parent,
                            const std::function<void()> &chosen);
