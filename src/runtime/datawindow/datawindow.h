#pragma once

#include "runtime/datawindow/celleditor.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/printpreview.h"
#include "runtime/datawindow/rowview.h"

#include <QAbstractScrollArea>
#include <QEvent>

// The control that shows, edits, previews and prints a DataStore. What the operator types stays
// in the field's editor until it is accepted: on leaving the field, or by AcceptText.
class DataWindow : public QAbstractScrollArea, public DataStore
{
    Q_OBJECT

public:
    DataWindow(const QString &dataObjectName, QWidget *parent = nullptr);

    // The control's events; each may be left empty.

    // Raised when the control's window has been created, before its open event.
    std::function<void()> constructor;
    // A changed value is about to be stored. Returning 1 refuses it and keeps the focus there.
    std::function<int(int row, const QString &column, const QString &data)> itemchanged;
    // A value was refused and is dropped. Returning 1 keeps the runtime's own message box away.
    std::function<int(int row, const QString &column, const QString &data)> itemerror;
    // The row is 0 outside the rows, and the object's name empty where there is no object.
    std::function<void(int row, const QString &object)> clicked;
    std::function<void(int row, const QString &object)> doubleclicked;
    std::function<void(int row)> rowfocuschanged;
    // Enter was pressed. Unless this returns 1, the next row becomes the current one.
    std::function<int()> keyenter;

    int AcceptText() override;
    // Makes the field the current one; -1 for a field outside the tab order.
    int SetColumn(const QString &name);
    void SetRedraw(bool on) { viewport()->setUpdatesEnabled(on); }
    int Print(bool cancelDialog);

    bool isReadOnly() const { return dataObject().attributes.flag("readonly"); }
    void setReadOnly(bool on);
    // Moves on as the Tab key does.
    void tabForward() { focusNextPrevChild(true); }
    // In the viewport's pixels.
    QRect objectRect(const QString &name, int row) const;

protected:
    void rowsChanged() override;
    void itemWasSet(int row, int columnIndex) override;
    void currentRowChanged() override;
    void lookChanged() override;

    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override { updateView(); }
    void scrollContentsBy(int, int) override { updateView(); }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Edit
    {
        CellEditor editor;
        int row;
        int field;
        QString loadedText;
    };

    QRect visibleContent() const;
    RowView rowView() const { return {*this, visibleContent()}; }
    void updateView();
    void scrollIntoView(const QRect &area);

    QList<int> tabStops() const;
    bool isEditable() const;
    bool containsFocus() const;
    void enterField(int row, int field, std::optional<QPoint> click = {});
    void openEditor();
    void loadEditor();
    void closeEditor();
    bool store(int row, const LayoutObject &field, const QString &typed);

    void raiseMouseEvent(QEvent::Type type, RowView::Hit hit);
    bool handleKey(const QKeyEvent *event);

    std::optional<PrintPreview> m_preview;
    std::optional<Edit> m_edit;
    int m_currentField = -1; // the index in the layout
    bool m_accepting = false;
    bool m_closingEditor = false;
};
