#pragma once

#include "runtime/database/value.h"

#include <QStringList>

#include <functional>

class Transaction;

// SQLite database files, opened through the ODBC driver on a connection of their own.

// What a database file must hold to be taken.
struct DatabaseContents
{
    QString schema;   // an SQL script: every table and column that it creates
    QString rowQuery; // returns a row
};

// The file opens as a database, SQLite's integrity check answers "ok", and it holds the contents.
bool isIntactDatabase(const QString &path, const DatabaseContents &required);

// Runs the statements of an SQL script, separated by ";", without its "--" comments. A statement
// with a "?" takes the parameters.
bool executeScript(Transaction &database, const QString &script, const Values &parameters = {});

// Copies a database file that no connection of this program has open, as FileCopy does. With a
// check, the complete copy is first put in the rollback-journal mode and then checked; without
// one, the copy is never opened and is the file byte for byte, whether SQLite can read it or not.
// A file beside which a rollback journal or a write-ahead log lies is no database on its own and
// is not copied, nor opened: SQLite would write what they hold into it. One beside the target
// belonged to the file replaced and is removed, so that the next connection does not play it back
// into the copy. Copying a file onto itself fails.
int copyDatabaseFile(const QString &source, const QString &target,
                     const std::function<bool(const QString &copy)> &check = {});
