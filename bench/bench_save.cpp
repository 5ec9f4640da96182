// One invoice save (insert, stock update, commit) through the DataWindow and ODBC, beside the
// same three statements through the SQLite C API on the same file. The two take turns, so that
// both meet the same disk.

#include "app/startfiles.h"
#include "runtime/datawindow/datastore.h"
#include "support/workstation.h"
#include "timing.h"

#include <sqlite3.h>

namespace {

const char advanceStock[] = "UPDATE DJ_NSRXX_GS SET FPKS = ?";

void require(bool succeeded)
{
    if (!succeeded)
        qFatal("A save failed");
}

// Every column is filled; the id makes the key and the number unique.
Values invoice(const DataObject &form, int id)
{
    Values values;
    for (const DataColumn &column : form.columns)
        values << (column.isNumber() || column.name == "fphm" ? Value(id) : Value("二手车 12345"));
    return values;
}

double saveThroughOdbc(DataStore &form, int id)
{
    form.Reset();
    form.InsertRow(0);
    int column = 0;
    for (const Value &value : invoice(form.dataObject(), id))
        form.SetItem(1, ++column, value);
    return milliseconds([&] {
        require(sqlca.commitIf(form.Update() == 1
                               && sqlca.execute(advanceStock, {id + 1}) == Transaction::Success));
    });
}

void execute(sqlite3 *database, const QString &sql, const Values &arguments = {})
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(database, qUtf8Printable(sql), -1, &statement, nullptr);
    int number = 0;
    for (const Value &value : arguments)
        sqlite3_bind_text(statement, ++number, qUtf8Printable(value.text()), -1, SQLITE_TRANSIENT);
    require(sqlite3_step(statement) == SQLITE_DONE);
    sqlite3_finalize(statement);
}

double saveDirectly(sqlite3 *database, const DataObject &form, int id)
{
    const Values values = invoice(form, id);
    const QString insert = "INSERT INTO fpxx (" + form.columnNames().join(", ") + ") VALUES ("
                           + QStringList(values.size(), "?").join(", ") + ')';
    return milliseconds([&] {
        execute(database, "BEGIN");
        execute(database, insert, values);
        execute(database, advanceStock, {id + 1});
        execute(database, "COMMIT");
    });
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatform();
    const QApplication qt(argc, argv);
    Workstation station;
    station.connect();
    enterCompany();
    DataStore form("dw_fptx");
    form.SetTransObject(sqlca);

    sqlite3 *database = nullptr;
    require(sqlite3_open(databaseFile, &database) == SQLITE_OK);
    execute(database, "PRAGMA synchronous = FULL");

    QList<double> odbc, direct;
    for (int i = 1; i <= 300; ++i) {
        odbc << saveThroughOdbc(form, 2 * i);
        direct << saveDirectly(database, form.dataObject(), 2 * i + 1);
    }
    sqlite3_close(database);
    std::printf("median of 300 saves: ODBC %.2f ms, SQLite C API %.2f ms, ratio %.2f\n",
                median(odbc), median(direct), median(odbc) / median(direct));
}
