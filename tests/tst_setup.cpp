#include "app/connection.h"
#include "common/password.h"
#include "support/workstation.h"

#include <QProcess>

class TestSetup : public QObject
{
    Q_OBJECT

    // The tool's output; nothing when it failed.
    static std::optional<QString> prepare(const QString &directory, const QString &password)
    {
        qputenv("TUVO_ADMIN_PASSWORD", password.toUtf8());
        QProcess tool;
        tool.start(PREPARE_TOOL, {directory});
        if (!tool.waitForFinished() || tool.exitCode() != 0)
            return std::nullopt;
        return tool.readAllStandardOutput().trimmed();
    }

private slots:
    void generatedPasswordIsShownOnceAndNeverStored()
    {
        Workstation station;
        const QString directory = "开票 a;b";
        const QString password = prepare(directory, "").value_or("").section(' ', -1);
        QVERIFY(password.size() >= 12);
        QVERIFY(QDir::setCurrent(directory));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"connection.ini", "odbc.ini", "picture", "support.ini", "TUVO.mdb"}));
        QVERIFY(!(QFile::permissions("connection.ini") & (QFile::ReadGroup | QFile::ReadOther)));

        const QByteArray database = readFile("TUVO.mdb");
        QVERIFY(!database.contains(password.toUtf8()));
        QCOMPARE(prepare(".", ""), "");
        QCOMPARE(readFile("TUVO.mdb"), database);

        QVERIFY(connectDatabase());
        QCOMPARE(query("SELECT userid, username, inuse, rightlevel FROM usermanager"),
                 {"admin|管理员|1|1"});
        QVERIFY(verifyPassword(query("SELECT userpass FROM usermanager").first(), password));
    }

    void passwordThatCannotBeTypedLeavesNoDatabase()
    {
        Workstation station;
        QVERIFY(!prepare("other", QString(21, 'x')));
        QCOMPARE(QDir("other").entryList({"*.mdb", "incomplete*"}), {});
    }
};

TUVO_TEST_MAIN(TestSetup)
#include "tst_setup.moc"
