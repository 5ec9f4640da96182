/*
 * Tests the menu entries that open the administration windows, and the w_tishi sheet, which keeps
 * a number under mindata in system.ini. Each test gets a fresh Workstation from init(), works a
 * sheet by typing and clicking, then compares the message shown with what stored() reads back from
 * the file. One test follows the number on to the next login, where it decides whether a warning
 * comes up.
 */
#include "admin/w_tishi.h"
#include "runtime/system/profile.h"
#include "support/input.h"
#include "support/workstation.h"

class TestAdmin : public QObject
{
    Q_OBJECT

    std::optional<Workstation> station;

    // The fallback "none" tells a missing entry from one saved as empty text, which reads back as
    // "".
    static QString stored() { return ProfileString("system.ini", "system", "mindata", "none"); }

private slots:
    void init() { station.emplace().connect(); }
    void cleanup() { station.reset(); }

    void menuOpensTheWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("w_editmm") << "m_xgmm" << "修改密码";
        QTest::newRow("w_cllx") << "m_cllx" << "车辆类型维护";
        QTest::newRow("w_tishi") << "m_tishi" << "报警设置";
        QTest::newRow("w_yonghu") << "m_yonghu" << "系统用户管理";
        QTest::newRow("w_backup") << "m_数据备份" << "数据库备份";
        QTest::newRow("w_restore") << "m_sjhf" << "数据库恢复";
    }
    void menuOpensTheWindows()
    {
        QFETCH(QString, item);
        station->openFrame()->findChild<QAction *>(item)->trigger();
        // The row's name is the window's class name, so renaming a row breaks the lookup.
        const Window *window = findWindow(QTest::currentDataTag());
        QVERIFY(window);
        QTEST(window->windowTitle(), "title");
    }

    void thresholdWarnsAtTheNextLogin()
    {
        // The range 00001297 to 00001300 holds 4 numbers, counting both ends. That is below the 5
        // saved here, so the next login warns that 4 are left.
        enterCompany("00001297", "00001300");
        auto *window = station->openSheet<w_tishi>();
        QCOMPARE(window->em_1->text(), "");
        fill(window->em_1, "5");
        click(window->cb_save);
        QCOMPARE(station->takeMessages(), {"提示: 信息设置成功!"});
        QCOMPARE(stored(), "5");
        // Written for its owner alone, as the start directory's other files are.
        QCOMPARE(QFile::permissions("system.ini") & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);

        findWindow<w_main>()->uf_login();
        logIn("admin", adminPassword);
        QCOMPARE(station->takeMessages(),
                 {"提示: 您的发票不足，请及时到国税局购买，剩余张数：4\r\n"
                  "购买后，请在本次所购发票用完后再导入！"});
    }

    void storedValueIsShownAndSavedAsTyped()
    {
        SetProfileString("system.ini", "system", "mindata", "3");
        auto *window = station->openSheet<w_tishi>();
        QCOMPARE(window->em_1->text(), "3");
        fill(window->em_1, "");
        click(window->cb_save);
        QCOMPARE(stored(), "");

        fill(window->em_1, "8");
        click(window->cb_close);
        QCOMPARE(stored(), "");
    }

    void unwritableSettingsFileIsReported()
    {
        // A folder under the file's name cannot be opened for writing, whatever rights the user
        // running the test has.
        QVERIFY(QDir().mkdir("system.ini"));
        click(station->openSheet<w_tishi>()->cb_save);
        QCOMPARE(station->boxes.value(0).icon, Icon::StopSign);
        QCOMPARE(station->takeMessages(), {"提示: 信息设置失败!"});
    }
};

TUVO_TEST_MAIN(TestAdmin)
#include "tst_admin.moc"
