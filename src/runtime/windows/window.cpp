#include "runtime/windows/window.h"

#include "runtime/windows/appearance.h"
#include "runtime/windows/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QShortcut>

namespace {

// Sees the program's key presses. One that reaches a control of a window has found no menu item
// or control that holds it; an Alt+letter then types nothing, as on the desktop.
class UnheldAccessKeys : public QObject
{
public:
    static void install()
    {
        static QPointer<UnheldAccessKeys> installed;
        if (!installed) {
            installed = new UnheldAccessKeys(qApp);
            qApp->installEventFilter(installed);
        }
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || !qobject_cast<Window *>(static_cast<QWidget *>(watched)->window())) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        // AltGr arrives without the Alt modifier, or as Ctrl+Alt where the keyboard has none.
        return key->modifiers().testFlag(Qt::AltModifier)
               && !key->modifiers().testFlag(Qt::ControlModifier) && !key->text().isEmpty()
               && key->text().front().isPrint();
    }
};

} // namespace

// What a designed size leaves for the border and the title bar. The real ones are put around
// the rest, so that the controls fit however large they are.
static constexpr QSize decorationUnits(5, 80);

Qt::WindowFlags WindowStyle::decorationFlags() const
{
    if (!titleBar)
        return Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, controlMenu);
    flags.setFlag(Qt::WindowCloseButtonHint, controlMenu);
    flags.setFlag(Qt::WindowMinimizeButtonHint, minBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, maxBox);
    return flags;
}

Window::Window(const WindowStyle &style)
    : m_style(style)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt would put the program's name in place of an empty title.
    setWindowTitle(style.title.isEmpty() ? " " : style.title);
    setBackColor(this,
                 style.background.isValid() ? style.background : palette().color(QPalette::Window));
    resize(UnitsToPixels(style.titleBar ? style.size - decorationUnits : style.size));
    UnheldAccessKeys::install();
}

QSize Window::outerSize()
{
    return PixelsToUnits(outerWidget()->frameSize());
}

void Window::Move(QPoint position)
{
    outerWidget()->move(UnitsToPixels(position));
}

Qt::WindowState Window::WindowState()
{
    if (outerWidget()->isMinimized())
        return Qt::WindowMinimized;
    return outerWidget()->isMaximized() ? Qt::WindowMaximized : Qt::WindowNoState;
}

void Window::setState(Qt::WindowState state)
{
    if (state == Qt::WindowMinimized)
        outerWidget()->showMinimized();
    else if (state == Qt::WindowMaximized)
        outerWidget()->showMaximized();
    else
        outerWidget()->showNormal();
}

void Window::bringToFront()
{
    if (!outerWidget()->isVisible() || WindowState() == Qt::WindowMinimized)
        setState(m_style.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    outerWidget()->raise();
    activateWindow();
}

void Window::raiseOpenEvents()
{
    chainTabStops();
    emit created();
    open();
}

QLabel *Window::addText(const char *name, const QString &text, const QRect &box)
{
    auto *label = place(new QLabel(text, this), name, box);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *Window::addButton(const char *name, const QString &text, const QRect &box,
                               int tabOrder, const std::function<void()> &clicked)
{
    auto *button = place(new QPushButton(text, this), name, box, tabOrder);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    connect(button, &QPushButton::clicked, this, clicked);
    return button;
}

void Window::setDefaultButton(QPushButton *button)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, [this, button] {
            auto *focused = qobject_cast<QPushButton *>(focusWidget());
            QPushButton *pressed = focused ? focused : button;
            if (pressed->isEnabled() && pressed->isVisible())
                pressed->click();
        });
    }
}

void Window::setCancelButton(QPushButton *button)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
}

void Window::closeEvent(QCloseEvent *)
{
    if (std::exchange(m_closed, true))
        return;
    closing();
    emit closed();
}

void Window::placeControl(QWidget *control, const char *name, const QRect &box, int tabOrder)
{
    control->setObjectName(name);
    control->setGeometry(UnitsToPixels(box));
    if (tabOrder > 0)
        m_tabStops[tabOrder] << control;
}

void Window::chainTabStops()
{
    QWidget *previous = nullptr;
    for (const QWidgetList &controls : std::as_const(m_tabStops)) {
        for (QWidget *control : controls) {
            if (previous)
                setTabOrder(previous, control);
            if (!focusWidget() && control->isEnabled() && control->isVisibleTo(this))
                control->setFocus();
            previous = control;
        }
    }
}

void Close(Window *window)
{
    window->outerWidget()->close();
}
