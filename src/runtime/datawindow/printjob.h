#pragma once

#include <QPageLayout>

#include <functional>

class DataStore;
class QPrinter;
class QWidget;

// Prints once on the default printer and its default paper. With a parent for it, a dialog lets
// the operator cancel the job until it is sent. Returns 1, or -1 when cancelled or, after a
// message, when there is no printer to send it to.
int printDataStore(const DataStore &store, QWidget *cancelDialogParent = nullptr);

QPageLayout defaultPaper();

// Lets the function change the printer before every use, such as to send the job to a PDF file;
// an empty one undoes that.
void setPrinterRedirect(std::function<void(QPrinter &)> redirect);
