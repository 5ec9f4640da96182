#include "setup/startdirectory.h"

#include "app/startfiles.h"
#include "common/password.h"
#include "runtime/database/databasefile.h"
#include "runtime/system/files.h"
#include "runtime/system/text.h"
#include "runtime/database/transaction.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

QByteArray readResource(const QString &name)
{
    QFile file(":/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files are made under a temporary name, readable by their owner only, and get their own name
// when they are complete. `fill` returns the empty text, or what went wrong.
QString createIfMissing(const QString &name, const std::function<QString(QFile &)> &fill)
{
    if (FileExists(name))
        return {};
    QTemporaryFile file("incomplete-XXXXXX");
    if (!file.open())
        return name + ": " + file.errorString();
    if (const QString error = fill(file); !error.isEmpty())
        return name + ": " + error;
    if (!file.rename(resolvePath(name)))
        return name + ": " + file.errorString();
    file.setAutoRemove(false);
    return {};
}

// Only the owner may change what the start directory holds, so that no one else can put another
// database or data source in its place. Folders that exist are left as they are.
bool makeOwnersPath(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir()
           || (makeOwnersPath(folder.absolutePath())
               && QDir().mkdir(folder.absoluteFilePath(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QString deliver(const QString &name)
{
    return createIfMissing(name, [&name](QFile &file) {
        return file.write(readResource(name)) > 0 && file.flush() ? QString() : file.errorString();
    });
}

QString fillDatabase(const QFile &file, const QString &adminPassword)
{
    // The login window trims what is typed and takes no more than the limit.
    const QString password = Trim(adminPassword);
    if (password.isEmpty() || password.size() > passwordLimit)
        return QString("the password of admin must have 1 to %1 characters").arg(passwordLimit);
    const std::optional<QString> hash = hashPassword(password);
    if (!hash)
        return "the password of admin could not be hashed";

    Transaction transaction;
    const bool filled =
        transaction.connectTo("DRIVER=SQLite3;Database=" + QFileInfo(file).fileName())
            == Transaction::Success
        && executeScript(transaction, QString::fromUtf8(readResource("db/schema.sql")))
        && executeScript(transaction, QString::fromUtf8(readResource("db/first_user.sql")),
                         {"管理员", *hash})
        && transaction.commit() == Transaction::Success;
    const QString error = filled ? QString() : "database error: " + transaction.SQLErrText;
    transaction.disconnect();
    return error;
}

} // namespace

QString prepareStartDirectory(const QString &directory, const QString &adminPassword)
{
    // The backup window proposes the folder backup and does not create it.
    if (!makeOwnersPath(directory) || !QDir::setCurrent(directory)
        || !makeOwnersPath(resolvePath("picture")) || !makeOwnersPath(resolvePath("backup"))) {
        return "cannot create " + directory;
    }

    QStringList files = {dataSourceFile, connectionFile, supportFile};
    for (const QString &picture : QDir(":/picture").entryList({"*.bmp", "*.gif"}))
        files << "picture/" + picture;
    for (const QString &file : std::as_const(files)) {
        if (const QString error = deliver(file); !error.isEmpty())
            return error;
    }
    return createIfMissing(databaseFile,
                           [&](QFile &file) { return fillDatabase(file, adminPassword); });
}
