#pragma once

#include "app/tuvo.h"
#include "runtime/windows/dialogs.h"
#include "runtime/database/transaction.h"
#include "runtime/windows/windowregistry.h"
#include "shell/w_main.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

inline constexpr char adminPassword[] = "Secret-1";
// Where the clock of every workstation stands.
inline const QDateTime workstationTime({2005, 10, 26}, {14, 5, 9});

// A fresh start directory with the delivered database, and the application in it. Message boxes
// and dialogs are recorded and answered, and print jobs go to a PDF file.
class Workstation
{
public:
    Workstation();
    ~Workstation();

    // Connects and initialises the system, as start-up does before the login.
    void connect();
    // The frame as it stands after a login of 王五 with that right level.
    w_main *openFrame(std::optional<int> rightLevel = 1);

    // None when the sheet refused to open.
    template<typename Sheet>
    Sheet *openSheet(double number = 0)
    {
        openFrame()->OpenSheetWithParm(Sheet::staticMetaObject.className(), number, 1,
                                       Arrangement::OwnSize);
        return findWindow<Sheet>();
    }

    // The boxes shown since the last call, as "title: text".
    QStringList takeMessages();
    QString pdfFile() const { return m_directory.filePath("printed.pdf"); }

    QList<DialogRequest> boxes;
    QList<int> answers; // for the next questions; when none is left, the first button
    // The other dialogs and the documents handed to the desktop, answered from `dialogAnswers`;
    // when none is left, as cancelled.
    QList<DialogRequest> dialogs;
    QList<DialogAnswer> dialogAnswers;
    // Sees each of these dialogs before it is answered, as the operator would: it may change the
    // printer of a print or page set-up dialog.
    std::function<void(const DialogRequest &)> onDialog;
    // The edges of the paper that the printer cannot reach.
    QMarginsF unprintable;

private:
    // The application starts as in a fresh process, with the signals at their defaults, so that
    // what it sets up for itself is what the tests see.
    struct FreshSignals
    {
        FreshSignals() { std::signal(SIGXFSZ, SIG_DFL); }
    } m_freshSignals;

public:
    tuvo application;

private:
    QTemporaryDir m_directory;
};

// Opens the response window, with the object as its parameter, and has `use` work in it while it
// is open: the opening returns only when it has closed, and it is closed after `use` if it is
// still open. Returns the number it closed with.
double respond(const QString &className, QObject *parameter,
               const std::function<void(Window *)> &use);

template<typename Response>
double respond(QObject *parameter, const std::function<void(Response *)> &use)
{
    return respond(Response::staticMetaObject.className(), parameter,
                   [&use](Window *window) { use(static_cast<Response *>(window)); });
}

// Types the name and the password into the login window, as the operator does.
void logIn(const QString &name, const QString &password);

// Runs and commits a statement that must succeed.
void run(const QString &sql, const Values &arguments = {});
// Inserts and commits one row, each value bound to the column at its place.
void insertRow(const QString &table, const QStringList &columns, const Values &values);
// The rows as text: "a|b|NULL".
QStringList query(const QString &sql);

// The company 诚信汽车 with the stock 132050620011, `fpks` to `fpjs`.
void enterCompany(const Value &fpks = "00001234", const Value &fpjs = "00001300",
                  const Value &nsrbm = "1");

// Until `allowWrites`, the statement (such as "UPDATE ON fpxx") fails with the text "refused".
void refuseStatement(const QString &statement);
// Until `allowWrites`, the statement succeeds and the COMMIT after it fails.
void refuseCommitAfter(const QString &statement);
// Until `allowWrites`, the database cannot grow, as when the disk is full: the statement that
// needs a new page fails, or else the COMMIT that writes it. Either way SQLite rolls the whole
// transaction back itself.
enum class DiskFull { AtStatement, AtCommit };
void fillDisk(DiskFull when);
void allowWrites();

// Another program's write lock on the database, held while the object lives. sqlca waits only a
// moment for it.
class DatabaseLock
{
public:
    DatabaseLock();
    ~DatabaseLock();

private:
    Transaction m_holder;
};
inline constexpr char lockedText[] = "[SQLite]database is locked (5)";

void writeFile(const QString &name, const QByteArray &contents);
QByteArray readFile(const QString &name);

// Chooses the offscreen platform with a screen of 1280 by 1024; call it before QApplication.
void useOffscreenPlatform();

#define TUVO_TEST_MAIN(Test)                                                                       \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        useOffscreenPlatform();                                                                    \
        QApplication qt(argc, argv);                                                               \
        Test test;                                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
