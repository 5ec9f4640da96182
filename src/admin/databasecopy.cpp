#include "admin/databasecopy.h"

#include "app/connection.h"
#include "app/globals.h"
#include "app/startfiles.h"
#include "runtime/database/databasefile.h"
#include "runtime/system/profile.h"
#include "runtime/windows/windowregistry.h"

#include <QFile>

QString databasePath()
{
    return gs_path + "/" + databaseFile;
}

QString backupFolder()
{
    const QString chosen = ProfileString(settingsFile, "data", "backpath", "");
    return chosen.isEmpty() ? gs_path + "/backup" : chosen;
}

// Every table and column of the delivered schema, which the upgrade at the next start-up changes
// only in the types of columns, and a user who can log in.
bool isSystemDatabase(const QString &path)
{
    static const DatabaseContents system = [] {
        QFile schema(":/db/schema.sql");
        return DatabaseContents{
            .schema = schema.open(QIODevice::ReadOnly) ? QString::fromUtf8(schema.readAll()) : "",
            // A NULL login name or password fails its comparison, as an empty one does.
            .rowQuery = "SELECT userid FROM usermanager"
                        " WHERE inuse = '1' AND TRIM(userid) <> '' AND userpass <> ''"};
    }();
    return isIntactDatabase(path, system);
}

bool reconnect()
{
    if (connectDatabase())
        return true;
    reportConnectionFailure();
    Halt();
    return false;
}
