/*
 * Tests how the database file is copied, backed up and restored, from FileCopy and
 * copyDatabaseFile up to the w_backup and w_restore sheets. A test works on real files in the
 * start directory, drives a sheet, and then compares the messages, the files left on disk and the
 * rows that the program's own connection reads. The sheets share the last backup path in
 * system.ini: a backup stores it, and a restore sheet opened later offers it. Many tests list the
 * files before and after, so that a failed copy shows by what it leaves behind.
 */
#include "admin/databasecopy.h"
#include "admin/w_backup.h"
#include "admin/w_restore.h"
#include "app/globals.h"
#include "common/f_getobjectid.h"
#include "invoice/w_fptx.h"
#include "runtime/database/databasefile.h"
#include "runtime/system/files.h"
#include "runtime/system/profile.h"
#include "setup/startdirectory.h"
#include "runtime/datawindow/datastore.h"
#include "support/input.h"
#include "support/items.h"

#include <QDirIterator>

class TestBackup : public QObject
{
    Q_OBJECT

    const QString lastBackupKey = "backpathfile";
    const QString question = "提示: 数据库还原会覆盖以前的信息，是否继续？";

    std::optional<Workstation> station;

    // Gives "none" for a key that has not been written, which is how the tests see that a
    // cancelled or failed action stored nothing.
    static QString setting(const QString &key)
    {
        return ProfileString("system.ini", "data", key, "none");
    }

    // Every file below the folder.
    static QStringList files(const QString &folder)
    {
        QStringList found;
        // Hidden files are listed too, so a leftover cannot escape by its name. The paths are
        // relative to the folder, "backup/xTUVO.mdb" becoming "xTUVO.mdb", and are sorted because
        // the iterator promises no order.
        QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entries.hasNext())
            found << entries.next().sliced(folder.size() + 1);
        found.sort();
        return found;
    }

    // A database of this system, made as the set-up tool makes it, before the first start.
    static void deliveredDatabase(const QString &file, const QString &password)
    {
        // The tests use relative paths, so the current directory is put back before the copy is
        // made. The copy must also come before the end of the function, when QTemporaryDir removes
        // its folder with the database in it.
        const QString home = QDir::currentPath();
        QTemporaryDir other;
        QVERIFY(prepareStartDirectory(other.path(), password).isEmpty());
        QVERIFY(QDir::setCurrent(home));
        QVERIFY(QFile::copy(other.filePath("TUVO.mdb"), file));
    }

    // A database of another program.
    static void foreignDatabase(const QString &file)
    {
        // The result is sound SQLite and even has a table called cartype, a name this system uses
        // too. A check that looked for that table name alone would accept it.
        Transaction other;
        QCOMPARE(other.connectTo("DRIVER=SQLite3;Database=" + file), 0);
        QVERIFY(other.commitIf(other.execute("CREATE TABLE cartype (a INT)") == 0));
        other.disconnect();
    }

    // A copy of the database, changed by the statements.
    static void changedDatabase(const QString &file, const QString &change)
    {
        QVERIFY(QFile::copy("TUVO.mdb", file));
        Transaction other;
        // The change goes through a connection of its own and is committed and closed here, so
        // that the finished file has no journal beside it when a test uses it.
        QCOMPARE(other.connectTo("DRIVER=SQLite3;Database=" + file), 0);
        QVERIFY(other.commitIf(executeScript(other, change)));
        other.disconnect();
    }

    static void damage(const QString &file, qint64 offset, const QByteArray &bytes)
    {
        QFile database(file);
        // ReadWrite keeps the rest of the file; WriteOnly alone would empty it first. The bytes
        // reach the disk when the QFile is closed at the end of the function.
        QVERIFY(database.open(QIODevice::ReadWrite));
        database.seek(offset);
        database.write(bytes);
    }

    QStringList restoreFrom(const QString &file)
    {
        auto *window = station->openSheet<w_restore>();
        // The path is set past the file dialog, and the button is enabled by hand because the
        // sheet may have it disabled. What the button's own checks say is therefore what a test
        // sees, with the question first if it was asked.
        window->sle_1->setText(file);
        window->cb_1->setEnabled(true);
        click(window->cb_1);
        return station->takeMessages();
    }

private slots:
    void init()
    {
        station.emplace().connect();
        station->openFrame();
        QVERIFY(QFileInfo("backup").isDir()); // the start directory holds it
    }
    void cleanup() { station.reset(); }

    void fileCopy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("accepted"); // by the check
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("left");
        // The results in the rows: 1 for a copy made, -1 without a source, -2 for a target that
        // cannot be taken and -3 for a copy that the check refused. After a failure the folder
        // holds just what it held before, with no half-made file.
        const QStringList before = {"a", "out/old"};
        QTest::newRow("new") << "out/b" << false << true << 1 << QStringList{"a", "out/b", "out/old"};
        QTest::newRow("over a file") << "out/old" << true << true << 1 << before;
        QTest::newRow("not over a file") << "out/old" << false << true << -2 << before;
        QTest::newRow("over a folder") << "out" << true << true << -2 << before;
        QTest::newRow("no such folder") << "none/b" << true << true << -2 << before;
        QTest::newRow("refused") << "out/b" << true << false << -3 << before;
        QTest::newRow("no source") << "out/b" << true << true << -1 << QStringList{"out/old"};
    }
    void fileCopy()
    {
        QFETCH(QString, target);
        QFETCH(bool, replace);
        QFETCH(bool, accepted);
        QFETCH(int, result);
        QVERIFY(QDir().mkpath("copies/out"));
        writeFile("copies/out/old", "old");
        if (QTest::currentDataTag() != QString("no source"))
            writeFile("copies/a", "new");

        QByteArray checked;
        QCOMPARE(FileCopy("copies/a", "copies/" + target, replace,
                          [&](const QString &copy) {
                              checked = readFile(copy);
                              return accepted;
                          }),
                 result);
        QTEST(files("copies"), "left");
        // The check sees the complete new content before the copy counts as done. With -1 and -2
        // the copy fails earlier, so the check is not called and the text stays empty.
        QCOMPARE(checked, result == 1 || result == -3 ? "new" : "");
        if (result == 1)
            QCOMPARE(readFile("copies/" + target), "new");
    }

    void databaseCopyMindsJournals()
    {
        // SQLite finds a journal by the database's name, so one left beside the target would be
        // taken as belonging to the new copy. Copying has to clear it away.
        writeFile("backup/xTUVO.mdb-journal", "left by a program that broke off");
        QCOMPARE(copyDatabaseFile("TUVO.mdb", "backup/xTUVO.mdb", isSystemDatabase), 1);
        QCOMPARE(files("backup"), {"xTUVO.mdb"});
        QVERIFY(isSystemDatabase("backup/xTUVO.mdb"));

        // Here the journal lies beside the source. Even an empty one makes the copy fail with -1,
        // the result for a source that cannot be read.
        writeFile("backup/xTUVO.mdb-journal", "");
        QCOMPARE(copyDatabaseFile("backup/xTUVO.mdb", "backup/yTUVO.mdb"), -1);
        // The second name differs in its letter case and in the leading "./", yet it counts as the
        // database itself and is refused as a target.
        QCOMPARE(copyDatabaseFile("TUVO.mdb", "./TUVO.MDB"), -2);
    }

    // A write still pending on the connection is rolled back, and no journal of it is left.
    void backupIsCheckedAndRestored_data()
    {
        QTest::addColumn<QString>("beside"); // the target, left by something else
        QTest::newRow("nothing beside the target") << "";
        QTest::newRow("a stale log beside the target") << "-wal";
    }
    void backupIsCheckedAndRestored()
    {
        QFETCH(QString, beside);
        if (!beside.isEmpty())
            writeFile("backup/20051026TUVO.mdb" + beside, "left by something else");
        run("INSERT INTO cartype (objectid, name) VALUES (1, ?)", {"客车"});
        f_getobjectid("CarType");
        // The journal on disk proves that f_getobjectid has left its write uncommitted. The query
        // after the backup finds no row for CarType, while the committed cartype row is still
        // there to be backed up.
        QVERIFY(QFile::exists("TUVO.mdb-journal"));
        auto *backup = station->openSheet<w_backup>();
        const QString target = gs_path + "/backup/20051026TUVO.mdb";
        QCOMPARE(backup->sle_1->text(), target);
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份成功!"});
        QCOMPARE(setting(lastBackupKey), target);
        QCOMPARE(files("backup"), {"20051026TUVO.mdb"});
        QVERIFY(isSystemDatabase(target));
        QCOMPARE(query("SELECT * FROM ObjectID WHERE TableName = 'CarType'"), {});
        Close(backup);

        // Removing the row makes the two files tell apart: the backup still has it, and the safety
        // copy that the restore makes of the current database must not.
        run("DELETE FROM cartype");
        auto *restore = station->openSheet<w_restore>();
        QCOMPARE(restore->sle_1->text(), target);
        QVERIFY(restore->cb_1->isEnabled());
        click(restore->cb_1);
        QCOMPARE(station->takeMessages(), QStringList({question, "提示: 数据库还原成功!"}));
        QCOMPARE(query("SELECT name FROM cartype"), {"客车"});

        // A backup's name carries the date and a safety copy's the time as well, here 14:05:09, so
        // both fit into one folder on the same day.
        QCOMPARE(files("backup"), QStringList({"20051026140509TUVO.mdb", "20051026TUVO.mdb"}));
        Transaction safetyCopy;
        safetyCopy.connectTo("DRIVER=SQLite3;Database=backup/20051026140509TUVO.mdb");
        QCOMPARE(safetyCopy.select("SELECT * FROM cartype"), {});
        safetyCopy.disconnect();
        QCOMPARE(files(".").filter("journal"), {});
    }

    // The statements prepared before the backup and the restore closed the file are prepared
    // again on the new connection.
    void savesGoOnAroundABackupAndARestore()
    {
        createItemTable();
        DataStore items("d_test_list");
        items.SetTransObject(sqlca);
        const auto save = [&items](int id) {
            items.SetItem(items.InsertRow(0), "id", id);
            const bool saved = sqlca.commitIf(items.Update() == 1);
            // Without the reset the rows already saved would still count as new, and the next
            // Update would insert them a second time.
            items.ResetUpdate();
            return saved;
        };
        QVERIFY(save(1));
        auto *backup = station->openSheet<w_backup>();
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份成功!"});
        Close(backup);
        QVERIFY(save(2));
        QCOMPARE(query("SELECT id FROM item"), QStringList({"1", "2"}));

        auto *restore = station->openSheet<w_restore>();
        click(restore->cb_1);
        QCOMPARE(station->takeMessages(), QStringList({question, "提示: 数据库还原成功!"}));
        // Row 2 was saved after the backup, so the restore takes it away. The DataStore still
        // holds it, but as an unchanged row, and the next save therefore adds 3 alone.
        QCOMPARE(query("SELECT id FROM item"), {"1"});
        QVERIFY(save(3));
        QCOMPARE(query("SELECT id FROM item"), QStringList({"1", "3"}));
    }

    void foldersAreChosenInDialogs()
    {
        // The semicolon is what separates the entries of a connection string, so the name would be
        // cut at "其他 a" if the path went into one unquoted. The space and the Chinese letters have
        // to survive being stored in system.ini as well.
        const QString folder = gs_path + "/其他 a;b";
        QVERIFY(QDir().mkdir(folder));
        auto *backup = station->openSheet<w_backup>();
        // The first answer, 0, is a cancelled dialog, after which no folder may be stored. The
        // second one chooses the folder.
        station->dialogAnswers = {{0, {}}, {1, folder}};
        click(backup->cb_3);
        QCOMPARE(setting("backpath"), "none");
        click(backup->cb_3);
        QCOMPARE(station->dialogs.last().kind, DialogKind::Folder);
        QCOMPARE(station->dialogs.last().text, "请选择备份文件存放路径：");
        QCOMPARE(station->dialogs.last().path, "");
        QCOMPARE(setting("backpath"), folder);
        QCOMPARE(backup->sle_1->text(), folder + "/20051026TUVO.mdb");
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份成功!"});
        Close(backup);

        auto *restore = station->openSheet<w_restore>();
        QVERIFY(restore->cb_1->isEnabled());
        station->dialogAnswers = {{0, {}}, {1, folder + "/20051026TUVO.mdb"}};
        click(restore->cb_3);
        // Cancelling disables the button although the path stays in the field; a file has to be
        // chosen again before a restore can start.
        QVERIFY(!restore->cb_1->isEnabled());
        QCOMPARE(restore->sle_1->text(), folder + "/20051026TUVO.mdb");
        click(restore->cb_3);
        const DialogRequest &dialog = station->dialogs.last();
        QCOMPARE(dialog.kind, DialogKind::OpenFile);
        // The four parts are joined to be compared at once: the title, the folder of the last
        // backup as the place to start, the extension "mdb", and the filter text.
        QCOMPARE(dialog.title + dialog.path + dialog.extension + dialog.filter,
                 "请选择备份文件路径:" + folder + "mdb数据文件（*.mdb,*.mdb");
        QVERIFY(restore->cb_1->isEnabled());
        click(restore->cb_1);
        QCOMPARE(station->takeMessages(), QStringList({question, "提示: 数据库还原成功!"}));
        // The safety copy goes into the folder of the chosen file, not into the default backup
        // folder.
        QCOMPARE(QDir(folder).entryList({"*TUVO.mdb"}),
                 QStringList({"20051026140509TUVO.mdb", "20051026TUVO.mdb"}));
    }

    void failedBackupLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("damaged"); // the database
        QTest::newRow("no such folder") << "none/20051026TUVO.mdb" << false;
        QTest::newRow("a folder") << "backup/folder" << false;
        QTest::newRow("the database itself") << "./tuvo.MDB" << false;
        QTest::newRow("a damaged database") << "backup/20051026TUVO.mdb" << true;
    }
    void failedBackupLeavesNoFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, damaged);
        QVERIFY(QDir().mkdir("backup/folder"));
        if (damaged)
            damage("TUVO.mdb", 2 * 4096, QByteArray(4096, '\x5a'));
        // Taken after the folder and the damage are in place, so that any difference later comes
        // from the backup.
        const QStringList before = files(".");
        auto *backup = station->openSheet<w_backup>();
        backup->sle_1->setText(target);
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份失败!"});
        QCOMPARE(setting(lastBackupKey), "none");
        QCOMPARE(files("."), before);
        QCOMPARE(query("SELECT userid FROM usermanager"), {"admin"});
    }

    void restoreTakesOnlyADatabaseOfThisSystem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("change"); // made to a copy of the database: changedTUVO.mdb
        QTest::addColumn<QString>("message");
        const QString refused = "提示: 数据库还原失败!";
        const QString changed = "backup/changedTUVO.mdb";
        QTest::newRow("damaged") << "backup/damagedTUVO.mdb" << "" << refused;
        QTest::newRow("cut short") << "backup/shortTUVO.mdb" << "" << refused;
        QTest::newRow("text") << "backup/textTUVO.mdb" << "" << refused;
        QTest::newRow("another program's") << "backup/otherTUVO.mdb" << "" << refused;
        QTest::newRow("missing") << "backup/noneTUVO.mdb" << "" << refused;
        QTest::newRow("the database itself") << "./TUVO.mdb" << "" << refused;
        QTest::newRow("a link to it") << "backup/linkTUVO.mdb" << "" << refused;
        // The ending is compared in its exact case, so a sound database is turned away by its
        // name, before the question is asked.
        QTest::newRow("name in capitals") << "backup/goodTUVO.MDB" << ""
                                          << "提示: 文件不正确，请重新选择!";
        // The files from here on are sound SQLite databases, each changed in one respect: a column
        // is gone, or no user is left who could log in.
        QTest::newRow("no price") << changed << "ALTER TABLE fpxx DROP COLUMN cjhjxx" << refused;
        QTest::newRow("no void mark") << changed << "ALTER TABLE fpxx DROP COLUMN zfbz" << refused;
        QTest::newRow("no next number")
            << changed << "ALTER TABLE dj_nsrxx_gs DROP COLUMN fpks" << refused;
        QTest::newRow("no passwords")
            << changed << "ALTER TABLE usermanager DROP COLUMN userpass" << refused;
        QTest::newRow("no user") << changed << "DELETE FROM usermanager" << refused;
        QTest::newRow("no user in use")
            << changed << "UPDATE usermanager SET inuse = '0'" << refused;
        QTest::newRow("no password set") << changed << "UPDATE usermanager SET userpass = NULL"
                                         << refused;
        QTest::newRow("empty passwords") << changed << "UPDATE usermanager SET userpass = ''"
                                         << refused;
        QTest::newRow("no login name") << changed << "UPDATE usermanager SET userid = ''" << refused;
        QTest::newRow("blank login name")
            << changed << "UPDATE usermanager SET userid = '  '" << refused;
        QTest::newRow("in use as 2")
            << changed << "UPDATE usermanager SET inuse = '2'" << refused;
        // One user has a login name but no password, the other a password but a blank login name.
        // Each condition is met by some row, so the file is refused just when the check asks for
        // both in the same row.
        QTest::newRow("login name and password on different users")
            << changed
            << "UPDATE usermanager SET userpass = '';"
               "INSERT INTO usermanager (objectid, userid, userpass, inuse)"
               " SELECT objectid + 1, ' ', 'Secret', '1' FROM usermanager"
            << refused;
    }
    void restoreTakesOnlyADatabaseOfThisSystem()
    {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(QString, message);
        if (!change.isEmpty())
            changedDatabase(file, change);
        const QByteArray database = readFile("TUVO.mdb");
        // The damage at 8192 must fall inside the file, and the half that is kept must be more
        // than a header: over 32768 bytes in all leaves over 16384 in the short copy.
        QVERIFY(database.size() > 8 * 4096);
        writeFile("backup/damagedTUVO.mdb", database);
        damage("backup/damagedTUVO.mdb", 2 * 4096, QByteArray(4096, '\x5a'));
        writeFile("backup/shortTUVO.mdb", database.first(database.size() / 2));
        // The text starts with the 15 characters of SQLite's header string, but has a line break
        // where the format wants a zero byte.
        writeFile("backup/textTUVO.mdb", "SQLite format 3\n, or so it says");
        foreignDatabase("backup/otherTUVO.mdb");
        // The link has another name in another folder, so comparing paths as text would not show
        // that it leads to the database being replaced.
        QVERIFY(QFile::link(gs_path + "/TUVO.mdb", "backup/linkTUVO.mdb"));
        writeFile("backup/goodTUVO.MDB", database);
        const QStringList before = files(".");

        auto *restore = station->openSheet<w_restore>();
        restore->sle_1->setText(file);
        restore->cb_1->setEnabled(true);
        click(restore->cb_1);
        const QStringList shown = station->takeMessages();
        QCOMPARE(shown.last(), message);
        // A file refused by its name gives one message and disables the button. The other refusals
        // come after the question, which makes two messages, and leave the button enabled for
        // another try.
        QCOMPARE(restore->cb_1->isEnabled(), shown.size() == 2);
        QCOMPARE(readFile("TUVO.mdb"), database);
        QCOMPARE(files("."), before);
        QCOMPARE(query("SELECT userid FROM usermanager"), {"admin"});
    }

    // A restore is what mends a database that SQLite can no longer read; the safety copy keeps
    // it as it was.
    void restoreReplacesADatabaseThatCannotBeRead()
    {
        // The good copy is made from TUVO.mdb and so has to come before the damage.
        changedDatabase("backup/goodTUVO.mdb",
                        "INSERT INTO cartype (objectid, name) VALUES (1, 'restored')");
        // Overwrites the whole 100-byte header, without which SQLite no longer takes the file for
        // a database.
        damage("TUVO.mdb", 0, QByteArray(100, '\x5a'));
        const QByteArray damaged = readFile("TUVO.mdb");

        QCOMPARE(restoreFrom("backup/goodTUVO.mdb"),
                 QStringList({question, "提示: 数据库还原成功!"}));
        QCOMPARE(query("SELECT name FROM cartype"), {"restored"});
        QVERIFY(findWindow<w_main>());
        // The safety copy is compared byte by byte, since a file in this state could not pass a
        // check as a database.
        QCOMPARE(readFile("backup/20051026140509TUVO.mdb"), damaged);
    }

    // What SQLite has not yet written into the chosen file lies beside it; opening the file would
    // write it in.
    void restoreLeavesTheChosenFileAsItWas_data()
    {
        QTest::addColumn<QString>("companion");
        QTest::newRow("rollback journal") << "-journal";
        QTest::newRow("write-ahead log") << "-wal";
    }
    void restoreLeavesTheChosenFileAsItWas()
    {
        QFETCH(QString, companion);
        QVERIFY(QFile::copy("TUVO.mdb", "writing.mdb"));
        Transaction writer;
        const QString mode = companion == "-wal" ? ";JournalMode=WAL" : "";
        QCOMPARE(writer.connectTo("DRIVER=SQLite3;Database=writing.mdb" + mode), 0);
        // Left uncommitted, the change keeps a rollback journal beside the file. In
        // write-ahead-log mode it has to be committed, and then stays in the log until SQLite
        // moves it into the database.
        QCOMPARE(writer.execute("UPDATE usermanager SET username = ?", {"改过"}), 0);
        if (companion == "-wal")
            QCOMPARE(writer.commit(), 0);
        QVERIFY(QFile::exists("writing.mdb" + companion));
        // Both files are copied while the writer still has them open. Disconnecting would finish
        // or roll back the change and remove the companion, leaving nothing to test.
        QVERIFY(QFile::copy("writing.mdb", "backup/chosenTUVO.mdb"));
        QVERIFY(QFile::copy("writing.mdb" + companion, "backup/chosenTUVO.mdb" + companion));
        writer.disconnect();
        QVERIFY(QFile::remove("writing.mdb"));
        const QByteArray chosen = readFile("backup/chosenTUVO.mdb");
        const QByteArray beside = readFile("backup/chosenTUVO.mdb" + companion);
        const QByteArray database = readFile("TUVO.mdb");
        const QStringList before = files(".");

        QCOMPARE(restoreFrom("backup/chosenTUVO.mdb"),
                 QStringList({question, "提示: 数据库还原失败!"}));
        QCOMPARE(readFile("backup/chosenTUVO.mdb"), chosen);
        QCOMPARE(readFile("backup/chosenTUVO.mdb" + companion), beside);
        QCOMPARE(readFile("TUVO.mdb"), database);
        QCOMPARE(files("."), before);
    }

    // A file that was written in write-ahead-log mode and closed has no log beside it.
    void restoredDatabaseIsInRollbackJournalMode()
    {
        QVERIFY(QFile::copy("TUVO.mdb", "backup/walTUVO.mdb"));
        Transaction writer;
        QCOMPARE(writer.connectTo("DRIVER=SQLite3;Database=backup/walTUVO.mdb;JournalMode=WAL"), 0);
        QVERIFY(writer.commitIf(writer.execute("UPDATE usermanager SET username = ?", {"改过"})
                                == 0));
        writer.disconnect();
        // Closing the last connection has moved the log into the file and removed it, so the
        // restore is not refused for a companion.
        QCOMPARE(files("backup"), {"walTUVO.mdb"});

        QCOMPARE(restoreFrom("backup/walTUVO.mdb"),
                 QStringList({question, "提示: 数据库还原成功!"}));
        QCOMPARE(query("SELECT username FROM usermanager"), {"改过"});
        // SQLite records write-ahead-log mode in the database file, so a plain copy would bring it
        // along. "delete" is the name of the ordinary rollback-journal mode.
        QCOMPARE(query("PRAGMA journal_mode"), {"delete"});
        QCOMPARE(files(".").filter("TUVO.mdb-"), {});
    }

    // A copy broken off by the end of the program leaves its temporary file beside the target:
    // the candidate of a restore beside the database, a backup or a safety copy in the backup
    // folder, each with what SQLite keeps beside a file that it has open for the check. The
    // copies that someone named by hand stay as they are, whatever their names.
    void nextCopyRemovesWhatABrokenOffOneLeft_data()
    {
        QTest::addColumn<QString>("folder"); // of the backups
        QTest::newRow("backup folder") << "backup";
        QTest::newRow("chosen backup folder") << "chosen";
    }
    void nextCopyRemovesWhatABrokenOffOneLeft()
    {
        QFETCH(QString, folder);
        QVERIFY(QDir().mkdir("chosen"));
        // The name that a copy onto the file has until it has passed its check.
        const auto temporary = [](const QString &target) {
            // The check is handed the temporary name. By returning false it has the copy refused,
            // so the name is learned without touching the target, even where that is TUVO.mdb
            // itself. The relative form lets the names be filtered by their folder further down.
            QString name;
            FileCopy("TUVO.mdb", target, true, [&name](const QString &copy) {
                name = copy;
                return false;
            });
            return QDir().relativeFilePath(name);
        };
        QStringList left;
        QStringList kept;
        for (const QString &in : {QString("."), folder}) {
            for (const char *copy : {"TUVO.mdb", "20051025TUVO.mdb", "20051025093000TUVO.mdb"}) {
                const QString name = temporary(in + "/" + copy);
                // Three names with four endings in two folders make 24 files that have to go.
                for (const char *beside : {"", "-journal", "-wal", "-shm"})
                    left << name + beside;
            }
            // The endings made up by hand have six letters or digits, as a random ending might, so
            // the form of a name alone cannot decide that a file may be removed.
            for (const char *name : {"TUVO.mdb.backup", "TUVO.mdb.before", "TUVO.mdb.golden",
                                     "20051020TUVO.mdb.broken", "TUVO.mdb.stable", "TUVO.mdb.latest",
                                     "TUVO.mdb.qWe4tY", "TUVO.mdb.backup-wal"}) {
                kept << in + "/" + name;
            }
        }
        const QByteArray partial = readFile("TUVO.mdb").first(4096);
        // Each file ends with its own name, so changed() notices not just a missing file but also
        // one overwritten with another's content.
        for (const QString &file : left + kept)
            writeFile(file, partial + file.toUtf8());
        const auto changed = [&kept, &partial] {
            QStringList files;
            for (const QString &file : kept) {
                if (readFile(file) != partial + file.toUtf8())
                    files << file;
            }
            return files;
        };

        auto *backup = station->openSheet<w_backup>();
        if (folder == "chosen") {
            station->dialogAnswers = {{1, gs_path + "/chosen"}};
            click(backup->cb_3);
        }
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份成功!"});
        QCOMPARE(changed(), {});
        // The backup has to clear its own folder. The leftovers beside the database are looked for
        // after the restore, which copies to that place.
        for (const QString &file : QStringList(left).filter(QRegularExpression("\\A" + folder)))
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        const QString target = backup->sle_1->text();
        Close(backup);

        QCOMPARE(restoreFrom(target).last(), "提示: 数据库还原成功!");
        QCOMPARE(changed(), {});
        for (const QString &file : left)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
    }

    void restoreWaitsForTheOtherSheetsAndTheAnswer()
    {
        deliveredDatabase("backup/oldTUVO.mdb", "Old-pass");
        enterCompany();
        station->openSheet<w_fptx>(1);
        // The open sheet is noticed before the question is asked, so the message stands alone.
        QCOMPARE(restoreFrom("backup/oldTUVO.mdb"), {"提示: 请先关闭其他窗口，再还原数据库！"});
        Close(findWindow<w_fptx>());

        // Answer 2 declines the question. The company entered above is still found, which the
        // delivered database would not have.
        station->answers = {2};
        QCOMPARE(restoreFrom("backup/oldTUVO.mdb"), {question});
        QCOMPARE(query("SELECT nsrmc FROM dj_nsrxx_gs"), {"诚信汽车"});
    }

    // The restored file is upgraded by the next start-up, as a delivered one is.
    void olderDatabaseWorksAfterTheNextStart()
    {
        deliveredDatabase("backup/20050101TUVO.mdb", "Old-pass");
        QCOMPARE(restoreFrom("backup/20050101TUVO.mdb"),
                 QStringList({question, "提示: 数据库还原成功!"}));
        // The restored file is still as delivered; the version row appears when Halt() and open()
        // have played a restart.
        QCOMPARE(query("SELECT * FROM SystemSetting"), {});

        Halt();
        QVERIFY(station->application.open());
        QCOMPARE(query("SELECT ItemName, ItemValue FROM SystemSetting"), {"Version|1.0.0.2"});
        // The password is the delivered database's own, so this login succeeds just when the users
        // were restored with the rest.
        logIn("admin", "Old-pass");
        QCOMPARE(gs_userid, "admin");
        QVERIFY(findWindow<w_main>());
    }

    void failedReconnectionEndsTheProgram_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    void failedReconnectionEndsTheProgram()
    {
        QFETCH(bool, restoring);
        deliveredDatabase("backup/oldTUVO.mdb", "Old-pass");
        // The connection in use was made before this change and goes on working. The new data
        // source matters when the program connects again after the copy.
        SetProfileString("connection.ini", "connection", "datasource", "NOWHERE");
        QStringList shown;
        if (restoring) {
            // Drops the question, which a backup does not ask, so that both cases leave two
            // messages to compare.
            shown = restoreFrom("backup/oldTUVO.mdb").mid(1);
        } else {
            click(station->openSheet<w_backup>()->cb_1);
            shown = station->takeMessages();
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0], restoring ? "提示: 数据库还原成功!" : "提示: 信息备份成功!");
        QVERIFY2(shown[1].startsWith("应用程序终止: 数据库连接失败，错误信息为：\n\r")
                     && shown[1].size() > 30,
                 qPrintable(shown[1]));
        // The copy itself was reported as made, yet its path is not stored when the connection
        // cannot be opened again.
        QCOMPARE(setting(lastBackupKey), "none");
        QVERIFY(!findWindow<w_main>());
    }

    // The folder's name holds "\", and a folder "bs/dir" is where the name, split there, leads.
    void folderNameWithABackslash()
    {
        const QString folder = gs_path + "/bs\\dir";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath("bs/dir"));
        auto *backup = station->openSheet<w_backup>();
        station->dialogAnswers = {{1, folder}};
        click(backup->cb_3);
        click(backup->cb_1);
        QCOMPARE(station->takeMessages(), {"提示: 信息备份成功!"});
        Close(backup);
        QCOMPARE(restoreFrom(folder + "/20051026TUVO.mdb"),
                 QStringList({question, "提示: 数据库还原成功!"}));
        QCOMPARE(files(folder), QStringList({"20051026140509TUVO.mdb", "20051026TUVO.mdb"}));
        QCOMPARE(files("bs"), {});
    }
};

TUVO_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
