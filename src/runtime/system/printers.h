#pragma once

#include <QStringList>

#include <optional>

// The printers of the print server (CUPS) and this user's own settings of them, kept where CUPS
// keeps them for the user (lpoptions). Every call asks the server afresh: nothing is remembered.

// A paper by its code (1 Letter, 9 A4, 11 A5, ..., 256 a size of one's own) with its width and
// length in tenths of a millimetre.
struct Paper
{
    int code = 0;
    int width = 0;
    int length = 0;
};

inline constexpr int userPaperCode = 256;

struct PrinterFacts
{
    QString driver;      // make and model
    QString port;        // device URI
    QString description; // the printer's own note
    int state = 0;       // 3 idle, 4 printing, 5 stopped
};

// Nothing when the server cannot be asked.
std::optional<QStringList> printerNames();

// The printer that jobs go to when they name none. Nothing when none is set, or when the server
// cannot be asked.
std::optional<QString> defaultPrinter();
// Returns 1, -1 when the server cannot be asked or the setting not written, -2 for a printer
// that the server does not know.
int setDefaultPrinter(const QString &name);

std::optional<PrinterFacts> printerFacts(const QString &name);

// The paper that the printer takes when a job names none: the user's choice, else the server's,
// else the default of the printer's description.
std::optional<Paper> printerPaper(const QString &name);
// Makes the paper the printer's default. False, with nothing written, when the printer does not
// offer it: a standard paper it does not list, or a size of one's own outside the range it takes.
bool setPrinterPaper(const QString &name, const Paper &paper);

// 1 portrait, 2 landscape.
std::optional<int> printerOrientation(const QString &name);
bool setPrinterOrientation(const QString &name, int orientation);

// The standard paper of that size, or one of one's own.
Paper paperOfSize(int width, int length);
