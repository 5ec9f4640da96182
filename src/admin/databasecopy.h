#pragma once

#include <QString>

// What the backup and the restore share. Both copy the database file while sqlca is
// disconnected from it.

// The database file of the start directory.
QString databasePath();

// The folder for backups: the one last chosen, or backup in the start directory.
QString backupFolder();

// The file is a database of this system that someone can log in to, and SQLite finds it intact.
bool isSystemDatabase(const QString &path);

// Connects sqlca as start-up does. When that fails, the operator is told why, as at start-up,
// and the program ends.
bool reconnect();
