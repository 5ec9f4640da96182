#pragma once

#include <QMap>
#include <QPushButton>
#include <QWidget>

#include <optional>

class QLabel;

struct WindowStyle
{
    enum Type { Main, Popup, Response };

    QString title = {};
    QSize size = {};        // in window units, title bar and border included
    // On the screen, in window units; a window of its own without one is centred. A sheet
    // ignores it.
    std::optional<QPoint> position = {};
    QColor background = {}; // the button-face colour when not valid
    Type type = Main;       // a sheet ignores it
    bool titleBar = true;
    bool controlMenu = true;
    bool minBox = true;
    bool maxBox = true;
    bool resizable = true;
    bool maximized = false;

    Qt::WindowFlags decorationFlags() const;
};

// The base of every window. Windows are created through the registry, by Open or OpenSheet, and
// destroy themselves after they were closed. Positions and sizes are in window units.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(const WindowStyle &style);

    const WindowStyle &windowStyle() const { return m_style; }
    bool isClosed() const { return m_closed; }

    // The widget that carries the title bar: the window itself, or a sheet's MDI sub-window.
    QWidget *outerWidget() { return isWindow() ? this : parentWidget(); }
    QSize outerSize();
    // On the screen or, for a sheet, in the frame's client area.
    void Move(QPoint position);
    // Qt::WindowNoState, Qt::WindowMinimized or Qt::WindowMaximized.
    Qt::WindowState WindowState();
    void setState(Qt::WindowState state);
    void bringToFront();

    // Runs the controls' constructor events and then the open event, which may close the window.
    void raiseOpenEvents();

signals:
    void created();
    void closed();

protected:
    virtual void open() {}
    virtual void closing() {}
    virtual void resized() {}

    // Controls with the same tab order follow each other as they were placed; 0 is no tab stop.
    template<typename Control>
    Control *place(Control *control, const char *name, const QRect &box, int tabOrder = 0)
    {
        placeControl(control, name, box, tabOrder);
        return control;
    }

    QLabel *addText(const char *name, const QString &text, const QRect &box);
    QPushButton *addButton(const char *name, const QString &text, const QRect &box, int tabOrder,
                           const std::function<void()> &clicked);
    // Enter presses the default button unless the focus is on another button; Escape presses the
    // cancel button.
    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);

    void closeEvent(QCloseEvent *) override;
    void resizeEvent(QResizeEvent *) override { resized(); }

private:
    void placeControl(QWidget *control, const char *name, const QRect &box, int tabOrder);
    void chainTabStops();

    WindowStyle m_style;
    QMap<int, QWidgetList> m_tabStops;
    bool m_closed = false;
};

void Close(Window *window);
