#pragma once

#include <QString>

// Creates the directory, makes it the current one and puts into it whatever it lacks of the
// delivered files: data source, settings, pictures and the database with its first user, admin.
// A file that exists is never touched. Returns the empty text, or what went wrong.
QString prepareStartDirectory(const QString &directory, const QString &adminPassword);
