#include "runtime/datawindow/printjob.h"

#include "runtime/datawindow/pages.h"
#include "runtime/messagebox.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

namespace {

std::function<void(QPrinter &)> currentRedirect;

struct DefaultPrinter : QPrinter
{
    DefaultPrinter()
        : QPrinter(HighResolution)
    {
        if (currentRedirect)
            currentRedirect(*this);
        // Pages places everything from the corner of the paper; Qt must add no margins.
        setFullPage(true);
    }
};

// Qt cannot take back a job that it has begun to paint, so all pages are made up first.
// Nothing when the operator cancels.
std::optional<QList<Drawing>> makeUp(const Pages &pages, QWidget *cancelDialogParent)
{
    QProgressDialog dialog("正在打印...", "取消", 0, pages.count(), cancelDialogParent);
    if (cancelDialogParent) {
        dialog.setWindowTitle("打印");
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
    }
    QList<Drawing> drawings;
    for (int i = 0; i < pages.count(); ++i) {
        drawings << pages.page(i);
        if (cancelDialogParent) {
            dialog.setValue(i);
            QCoreApplication::processEvents();
            if (dialog.wasCanceled())
                return std::nullopt;
        }
    }
    return drawings;
}

bool send(const QList<Drawing> &drawings, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    for (qsizetype i = 0; i < drawings.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        drawings[i].paint(painter);
    }
    return painter.end();
}

} // namespace

int printDataStore(const DataStore &store, QWidget *cancelDialogParent)
{
    DefaultPrinter printer;
    printer.setDocName(store.Describe("DataWindow.Print.DocumentName"));
    const std::optional<QList<Drawing>> drawings = makeUp(Pages(store, printer.pageLayout()),
                                                          cancelDialogParent);
    if (!drawings)
        return -1;
    if (send(*drawings, printer))
        return 1;
    MessageBox("打印", "无法打印，请检查是否已安装打印机。", Icon::StopSign);
    return -1;
}

QPageLayout defaultPaper()
{
    return DefaultPrinter().pageLayout();
}

void setPrinterRedirect(std::function<void(QPrinter &)> redirect)
{
    currentRedirect = std::move(redirect);
}
