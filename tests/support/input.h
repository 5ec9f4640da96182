#pragma once

#include "runtime/datawindow/datawindow.h"

class QComboBox;

// The operator's mouse and keyboard. Events go to the top-level window, so that they find their
// widget and move the focus as real ones do.

void click(QWidget *widget);
// At a point of the widget.
void clickAt(QWidget *widget, QPoint position);
void doubleClickAt(QWidget *widget, QPoint position);
void clickObject(DataWindow *dataWindow, const QString &object, int row = 1);
void doubleClickObject(DataWindow *dataWindow, const QString &object, int row = 1);

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Alt+R, Alt+M and Alt+Z: where the tests press them, no visible control or menu bar title holds
// them.
void pressUnheldAccessKeys();
// Replaces the text of the widget that has the focus.
void type(const QString &text);

// These click first. What was typed into a DataWindow is not accepted yet.
void fill(QWidget *edit, const QString &text);
void fill(DataWindow *dataWindow, const QString &field, const QString &text, int row = 1);

// Opens the list, picks the entry and returns all entries that were offered.
QStringList choose(QComboBox *list, const QString &entry);
QStringList choose(DataWindow *dataWindow, const QString &field, const QString &entry,
                   int row = 1);

// The object name of the widget that has the focus; a DataWindow's editor bears its field's.
QString focusName();
