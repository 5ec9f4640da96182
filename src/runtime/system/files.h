#pragma once

#include <QString>

#include <functional>

QString GetCurrentDirectory();

// The path as the file system spells it, absolute. "/" separates folders, and so does "\" unless
// it is part of the name of an entry that exists; a name matches without regard to letter case.
// Names that do not exist are kept as they are.
QString resolvePath(const QString &path);

bool FileExists(const QString &path);

// Both paths name one file, whatever links lead to it.
bool isSameFile(const QString &a, const QString &b);

// Copies a file. The copy is written under a temporary name beside the target (the target's name,
// a mark of its own and six random letters), is on the disk and has passed `check`, when there is
// one, before it takes the target's name, so that a failed copy leaves no part of itself and the
// target as it was. Returns 1; -1 when the source cannot be read; -2 when the target cannot be
// written, or exists and `replace` is off; -3 when the check refused the copy.
int FileCopy(const QString &source, const QString &target, bool replace,
             const std::function<bool(const QString &copy)> &check = {});

// Removes what copies ended by force left in the folder: the files under FileCopy's temporary
// names, with the -journal, -wal and -shm that SQLite left beside one that a check had open.
// Every other file stays, whatever its name.
void removeBrokenOffCopies(const QString &folder);
