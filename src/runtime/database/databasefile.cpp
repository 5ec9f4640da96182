#include "runtime/database/databasefile.h"

#include "runtime/database/transaction.h"
#include "runtime/system/files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Where SQLite keeps what it has not yet written into the database file, and plays it back from
// at the next connection.
const QStringList companions = {"-journal", "-wal"};

bool hasCompanion(const QString &path)
{
    return std::ranges::any_of(companions, [&path](const QString &suffix) {
        return QFileInfo::exists(resolvePath(path) + suffix);
    });
}

// The driver reads a file name up to the next ";" of the connection string and knows no quoting:
// a name with one is reached through a link in the folder, which has none.
bool connectToFile(Transaction &database, const QString &path, const QTemporaryDir &linkFolder)
{
    QString spelling = resolvePath(path);
    if (spelling.contains(';')) {
        const QString link = linkFolder.filePath("database");
        if (link.contains(';') || !QFile::link(spelling, link))
            return false;
        spelling = link;
    }
    return database.connectTo("DRIVER=SQLite3;NoCreat=1;Database=" + spelling)
           == Transaction::Success;
}

// Every column of every table, as "table.column" in small letters.
QStringList columnsOf(Transaction &database)
{
    QStringList columns;
    for (const Values &row : database.select("SELECT t.name, c.name FROM sqlite_master AS t,"
                                             " pragma_table_info(t.name) AS c"
                                             " WHERE t.type = 'table'")) {
        columns << (row.value(0).text() + '.' + row.value(1).text()).toLower();
    }
    return columns;
}

// The columns that the script creates in an empty database; none when it fails.
QStringList columnsOfScript(const QString &script)
{
    Transaction reference;
    QStringList columns;
    if (reference.connectTo("DRIVER=SQLite3;Database=:memory:") == Transaction::Success
        && executeScript(reference, script)) {
        columns = columnsOf(reference);
    }
    reference.disconnect();
    return columns;
}

// A file in write-ahead-log mode would keep its log beside it while the program has it open.
bool putInRollbackJournalMode(const QString &path)
{
    const QTemporaryDir linkFolder;
    Transaction database;
    const bool done =
        connectToFile(database, path, linkFolder)
        && database.select("PRAGMA journal_mode = DELETE").value(0).value(0).text() == "delete";
    database.disconnect();
    return done;
}

} // namespace

bool isIntactDatabase(const QString &path, const DatabaseContents &required)
{
    const QStringList columns = columnsOfScript(required.schema);
    if (columns.isEmpty() || !FileExists(path))
        return false;
    const QTemporaryDir linkFolder;
    Transaction database;
    const bool intact =
        connectToFile(database, path, linkFolder)
        && database.select("PRAGMA integrity_check").value(0).value(0).text() == "ok"
        && std::ranges::all_of(columns, [found = columnsOf(database)](const QString &column) {
               return found.contains(column);
           })
        && !database.select(required.rowQuery).isEmpty();
    database.disconnect();
    return intact;
}

bool executeScript(Transaction &database, const QString &script, const Values &parameters)
{
    static const QRegularExpression comment("--.*");
    for (const QString &statement : QString(script).remove(comment).split(';')) {
        const Values arguments = statement.contains('?') ? parameters : Values{};
        if (!statement.trimmed().isEmpty()
            && database.execute(statement.trimmed(), arguments) != Transaction::Success) {
            return false;
        }
    }
    return true;
}

int copyDatabaseFile(const QString &source, const QString &target,
                     const std::function<bool(const QString &copy)> &check)
{
    if (hasCompanion(source))
        return -1;
    if (isSameFile(source, target))
        return -2;
    const int copied =
        check ? FileCopy(source, target, true,
                         [&check](const QString &copy) {
                             return putInRollbackJournalMode(copy) && check(copy);
                         })
              : FileCopy(source, target, true);
    if (copied == 1) {
        for (const QString &suffix : companions)
            QFile::remove(resolvePath(target) + suffix);
    }
    return copied;
}
