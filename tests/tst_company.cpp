/*
 * Tests the w_dwxx_edit sheet, where the company's own record is typed in once and then locked.
 * The tests fill the form by keyboard and mouse, save, and compare the stored row, the globals
 * taken from it and whether the form is read-only. open() has to run first, since it sets the
 * window and form pointers that the other steps use; they last until cleanup() drops the station.
 */
#include "admin/w_dwxx_edit.h"
#include "app/globals.h"
#include "support/input.h"
#include "support/workstation.h"

#include <QLabel>

class TestCompany : public QObject
{
    Q_OBJECT

    const QString question = "提示: 保存以后单位信息将不能再更改，是否已填写完整？";

    std::optional<Workstation> station;
    w_dwxx_edit *window = nullptr;
    DataWindow *form = nullptr;

    void open()
    {
        window = station->openSheet<w_dwxx_edit>();
        form = window->dw_edit;
    }

    QStringList save()
    {
        click(window->cb_save);
        return station->takeMessages();
    }

private slots:
    void init() { station.emplace().connect(); }
    void cleanup() { station.reset(); }

    void firstRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("nsrbm");
        QTest::newRow("market") << "二手车市场" << "0";
        QTest::newRow("dealer") << "经营、拍卖单位" << "1";
    }
    void firstRecord()
    {
        QFETCH(QString, kind);
        QFETCH(QString, nsrbm);
        open();
        QCOMPARE(window->st_1->text(), "");
        fill(form, "nsrsbh", "3201");
        // Letters that only hidden buttons or nothing at all holds type nothing.
        pressUnheldAccessKeys();
        QCOMPARE(window->st_1->text(), "请认真填写单位详细信息...");
        choose(form, "nsrbm", kind);
        // Return moves to the next field, so the texts must stand in the form's tab order. It is
        // the order of the columns queried below, from nsrmc_jc to nsr_swjg_dm.
        for (const char *text : {"简称", "诚信汽车", "法人", "证件", "地址", "银行", "帐号",
                                 "办税员", "电话", "机构"}) {
            press(Qt::Key_Return);
            type(text);
        }

        // Answer 2 declines the question and nothing is stored. The second save has no answer set
        // and goes through.
        station->answers = {2};
        QCOMPARE(save(), {question});
        QCOMPARE(query("SELECT * FROM dj_nsrxx_gs"), {});
        QCOMPARE(save(), QStringList({question, "提示: 保存成功!"}));
        QCOMPARE(
            query("SELECT nsrsbh, nsrbm, nsrmc_jc, nsrmc, fddbrmc, zjhm, scjydz, khyh, yhzh,"
                  " bsrmc, dhhm, nsr_swjg_dm, fpks FROM dj_nsrxx_gs"),
            {"3201|" + nsrbm + "|简称|诚信汽车|法人|证件|地址|银行|帐号|办税员|电话|机构|NULL"});
        QCOMPARE(gs_identification, "3201");
        QCOMPARE(gs_taxername, "诚信汽车");
        QVERIFY(form->isReadOnly());
    }

    void numberAndKindAreRequired()
    {
        const QStringList incomplete = {"提示: 请先将单位信息填写完整！"};
        open();
        fill(form, "nsrsbh", "3201");
        QCOMPARE(save(), incomplete);
        choose(form, "nsrbm", "二手车市场");
        // Blanks count as an empty number.
        fill(form, "nsrsbh", "  ");
        QCOMPARE(save(), incomplete);
    }

    void onlyTheTelephoneNumberUnlocksAStoredRecord()
    {
        enterCompany();
        open();
        fill(form, "nsrmc", "改名");
        QVERIFY(form->isReadOnly());

        fill(form, "dhhm", "110");
        // The telephone number is the 11th field, so ten steps back lead to the first, nsrsbh,
        // which can now be edited.
        for (int i = 0; i < 10; ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        type("9999");
        // Moving on to another field finds the form locked again, but both typed values are still
        // saved.
        clickObject(form, "nsrmc");
        QVERIFY(form->isReadOnly());
        save();
        QCOMPARE(query("SELECT nsrsbh, nsrmc, dhhm, fpks FROM dj_nsrxx_gs"),
                 {"9999|诚信汽车|110|00001234"});
        QCOMPARE(gs_identification, "9999");
    }

    void lockedRecordIsNoMissingRecord()
    {
        enterCompany();
        station->openFrame();
        {
            // While the database is locked, the record cannot be read. The sheet must then fail to
            // open, as an empty form would invite a second first record.
            DatabaseLock lock;
            QVERIFY(!station->openSheet<w_dwxx_edit>());
            QCOMPARE(station->takeMessages(), {QString("数据库错误: ") + lockedText});
        }
        open();
        QCOMPARE(form->GetItem(1, "nsrmc"), "诚信汽车");
        QVERIFY(form->isReadOnly());
    }

    void failedCommitKeepsWhatWasTyped()
    {
        open();
        choose(form, "nsrbm", "二手车市场");
        fill(form, "nsrsbh", "3201");
        // The insert succeeds and the commit fails, so the global must stay empty and the form
        // open for another try.
        refuseCommitAfter("INSERT ON dj_nsrxx_gs");
        QCOMPARE(save(), QStringList({question, "提示: 保存失败!"}));
        QCOMPARE(query("SELECT nsrsbh FROM dj_nsrxx_gs"), {});
        QVERIFY(!form->isReadOnly());
        QCOMPARE(gs_identification, "");

        allowWrites();
        // Nothing is typed again: the values kept in the form are enough for the second save.
        save();
        QCOMPARE(query("SELECT nsrsbh FROM dj_nsrxx_gs"), {"3201"});
    }
};

TUVO_TEST_MAIN(TestCompany)
#include "tst_company.moc"
