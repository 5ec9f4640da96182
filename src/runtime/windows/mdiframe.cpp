#include "runtime/windows/mdiframe.h"

#include "runtime/windows/windowregistry.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QVBoxLayout>

MdiFrame::MdiFrame(const WindowStyle &style, QMenuBar *menuBar)
    : Window(style)
    , workSpace(new QWidget(this))
    , mdi_1(new MdiClient(workSpace))
    , m_menuBar(menuBar)
    , m_statusLine(new QStatusBar(this))
    , m_listSeparator(new QAction(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(workSpace, 1);
    layout->addWidget(m_statusLine);
    m_listSeparator->setSeparator(true);
    menuBar->installEventFilter(this);
}

int MdiFrame::OpenSheet(const QString &className, int position, Arrangement arrangement)
{
    if (Window *open = findWindow(className)) {
        activate(open);
        return 1;
    }
    Window *sheet = createWindow(className);
    if (!sheet)
        return -1;

    mdi_1->addSheet(sheet);
    sheet->raiseOpenEvents();
    if (sheet->isClosed())
        return 1;

    m_sheets << sheet;
    connect(sheet, &Window::closed, this, [this, sheet] { m_sheets.removeOne(sheet); });
    listInMenu(sheet, position);
    for (QAbstractButton *control : sheet->findChildren<QAbstractButton *>())
        control->installEventFilter(this);
    if (arrangement == Arrangement::Filling)
        sheet->setState(Qt::WindowMaximized);
    activate(sheet);
    return 1;
}

int MdiFrame::OpenSheetWithParm(const QString &className, double number, int position,
                                Arrangement arrangement)
{
    message.DoubleParm = number;
    return OpenSheet(className, position, arrangement);
}

Window *MdiFrame::GetActiveSheet() const
{
    for (Window *sheet : m_sheets) {
        if (sheet->outerWidget() == mdi_1->currentSubWindow())
            return sheet;
    }
    // Qt counts no sub-window as current in some states, such as with all of them minimised.
    return m_sheets.value(m_sheets.size() - 1);
}

Window *MdiFrame::GetNextSheet(Window *sheet) const
{
    return m_sheets.contains(sheet) ? m_sheets.value(m_sheets.indexOf(sheet) + 1) : nullptr;
}

void MdiFrame::closeSheets()
{
    for (Window *sheet : QList(m_sheets))
        Close(sheet);
}

void MdiFrame::SetMicroHelp(const QString &text)
{
    m_statusLine->showMessage(text);
}

void MdiFrame::closeEvent(QCloseEvent *event)
{
    closeSheets();
    Window::closeEvent(event);
}

// An access key that a control of the active sheet holds stays in the sheet, whether or not the
// menu bar holds it too. Held by one control, it presses that control; held by several, each press
// moves the focus on to the next of them in tab order and presses none, as on the desktop. Left to
// Qt, the key would go round those controls and the menu bar by turns.
bool MdiFrame::eventFilter(QObject *, QEvent *event)
{
    Window *sheet = GetActiveSheet();
    if (event->type() != QEvent::Shortcut || !sheet)
        return false;
    const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
    QList<QAbstractButton *> holders = sheet->findChildren<QAbstractButton *>();
    holders.removeIf([&key](const QAbstractButton *control) {
        return control->shortcut() != key || !control->isVisible() || !control->isEnabled();
    });
    if (holders.isEmpty())
        return false;
    if (holders.size() == 1) {
        // Leaving the field makes an input method hand over what is still being composed.
        holders.first()->setFocus(Qt::ShortcutFocusReason);
        holders.first()->click();
        return true;
    }
    QWidget *const from = sheet->focusWidget() ? sheet->focusWidget() : sheet;
    QWidget *next = from->nextInFocusChain();
    while (next != from && !holders.contains(next))
        next = next->nextInFocusChain();
    next->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void MdiFrame::listInMenu(Window *sheet, int position)
{
    QMenu *menu = m_menuBar->actions().at(position - 1)->menu();
    // A menu does not draw a separator that nothing follows.
    if (!menu->actions().contains(m_listSeparator))
        menu->addAction(m_listSeparator);

    QAction *entry = menu->addAction(sheet->windowTitle(), sheet, [=, this] { activate(sheet); });
    entry->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, entry,
            [=, this] { entry->setChecked(sheet == GetActiveSheet()); });
    connect(sheet, &Window::closed, entry, [entry] { delete entry; });
}

void MdiFrame::activate(Window *sheet)
{
    sheet->bringToFront();
    mdi_1->setActiveSubWindow(static_cast<QMdiSubWindow *>(sheet->outerWidget()));
}
