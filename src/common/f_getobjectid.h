#pragma once

#include <QString>

// The next row id under that counter name, or -1, after a rollback, when the counter could not
// record one; the caller's save has failed then.
//
// Take the id before the save writes anything: an increment is committed at once, so that no id
// is handed out twice. Only the row of a new counter waits for the caller's COMMIT or ROLLBACK.
int f_getobjectid(const QString &as_tablename);
