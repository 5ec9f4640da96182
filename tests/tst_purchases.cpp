/*
 * Drives the purchase import sheet and the purchase list through their widgets, then checks the
 * messages, the database rows and the printed page. Every test row starts with a new Workstation
 * from init and loses it in cleanup, so nothing carries over. An import test usually stores a
 * company, lets typeBatch fill the sheet, clicks through import and reads the outcome back with
 * stock and purchases. Messages raised while typing stay queued until they are taken, so a test
 * that expects them must take them before it calls import.
 */
#include "stock/w_fpgm.h"
#include "stock/w_fpgmjlcx.h"
#include "support/input.h"
#include "support/pdf.h"
#include "support/workstation.h"

class TestPurchases : public QObject
{
    Q_OBJECT

    std::optional<Workstation> station;

    // The default buyer has a space at both ends, while the row expected in fpgmjl has none, so
    // importing it also checks the trimming.
    w_fpgm *typeBatch(const QString &first, const QString &last, const QString &buyer = " 李明 ")
    {
        auto *window = station->openSheet<w_fpgm>();
        fill(window->sle_fpdm, "132050620022");
        fill(window->sle_qshm, first);
        fill(window->sle_jshm, last);
        fill(window->sle_gmrq, "20051026");
        fill(window->sle_gpr, buyer);
        return window;
    }

    QString import(w_fpgm *window)
    {
        click(window->cb_import);
        return station->takeMessages().join('\n');
    }

    static QString stock() { return query("SELECT fpdm, fpks, fpjs FROM dj_nsrxx_gs").join(""); }
    static QStringList purchases() { return query("SELECT * FROM fpgmjl"); }

private slots:
    void init() { station.emplace().connect(); }
    void cleanup() { station.reset(); }

    void registration_data()
    {
        // The typed batch is 101 to 200, and its last number decides. With 150 stored, 200 is
        // higher and the batch passes although 101 is not; with 200 or 300 stored it is refused,
        // and the different invoice code does not help.
        QTest::addColumn<Value>("storedLast");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("stock never set") << Value() << true;
        QTest::newRow("begins inside the old batch") << Value("00000150") << true;
        QTest::newRow("the same batch again") << Value("00000200") << false;
        QTest::newRow("lower numbers under a new code") << Value("00000300") << false;
    }
    void registration()
    {
        QFETCH(Value, storedLast);
        QFETCH(bool, accepted);
        enterCompany(storedLast, storedLast);
        const QString before = stock();
        w_fpgm *window = typeBatch("00000101", "00000200");
        QCOMPARE(window->sle_nsrsbh->text(), "320100123456789");
        // Letters that nothing holds type nothing.
        pressUnheldAccessKeys();

        QCOMPARE(import(window),
                 accepted ? "提示: 导入数据成功！" : "提示: 数据已经成功导入，不能再次操作！");
        // The button goes dead after a refusal as well as after a success.
        QVERIFY(!window->cb_import->isEnabled());
        // Discards whatever the import left uncommitted, so the reads below prove that it
        // committed by itself.
        sqlca.rollback();
        QCOMPARE(stock(), accepted ? "132050620022|00000101|00000200" : before);
        // The bool serves as the list's length: one such row if accepted, an empty list if
        // refused.
        QCOMPARE(purchases(),
                 QStringList(accepted, "1|20051026|李明|system|132050620022|00000101|00000200"));
    }

    void lengthsOnlyWarnButEveryBoxIsRequired()
    {
        enterCompany(Value(), Value());
        w_fpgm *window = typeBatch("123", "200", "");
        fill(window->sle_fpdm, "13");
        // Return finishes the entry in the code box, since no later fill takes the focus from it.
        // The two number boxes have already warned by then, which gives the order of the messages.
        press(Qt::Key_Return);
        const QString number = "提示: 请输入8位的发票号码！";
        QCOMPARE(station->takeMessages(),
                 QStringList({number, number, "提示: 请输入12位的发票代码！"}));

        QCOMPARE(import(window), "提示: 请将信息填写完整再进行导入！");
        fill(window->sle_gpr, "李明");
        QCOMPARE(import(window), "提示: 导入数据成功！");
        // The short values are stored as typed: the length warnings did not block the import, only
        // the empty buyer did.
        QCOMPARE(stock(), "13|123|200");
    }

    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("atCommit");
        QTest::addColumn<QString>("cause");
        QTest::newRow("id") << "INSERT ON ObjectID" << false << "refused";
        QTest::newRow("purchase") << "INSERT ON fpgmjl" << false << "refused";
        QTest::newRow("stock") << "UPDATE ON dj_nsrxx_gs" << false << "refused";
        // Here the insert itself passes and the commit fails, so the cause shown is the foreign
        // key and not the refused statement.
        QTest::newRow("commit") << "INSERT ON fpgmjl" << true << "FOREIGN KEY";
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, statement);
        QFETCH(bool, atCommit);
        QFETCH(QString, cause);
        enterCompany(Value(), Value());
        (atCommit ? refuseCommitAfter : refuseStatement)(statement);
        w_fpgm *window = typeBatch("00000101", "00000200");

        const QString shown = import(window);
        QVERIFY2(shown.startsWith("错误: 导入数据错误！") && shown.contains(cause),
                 qPrintable(shown));
        // The test does no rollback of its own before these reads.
        QCOMPARE(purchases(), {});
        QCOMPARE(stock(), "132050620011|NULL|NULL");
        allowWrites();
        // The same window imports without retyping, so a failure must keep both the entries and
        // the enabled button.
        QCOMPARE(import(window), "提示: 导入数据成功！");
    }

    void batchNeedsTheCompanyRecord()
    {
        // No enterCompany call comes first, so there is no company row to hold the new stock.
        QCOMPARE(import(typeBatch("00000101", "00000200")),
                 "错误: 导入数据错误！还没有初始化单位信息，请先录入企业信息。");
        QCOMPARE(purchases(), {});
    }

    void hiddenButtonReadsThePurchaseFile()
    {
        enterCompany(Value(), Value());
        auto *window = station->openSheet<w_fpgm>();
        QVERIFY(window->cb_read->isHidden());
        // Calls the button's own click, which works on a hidden widget, where a mouse click has
        // nothing to hit.
        window->cb_read->click();
        QCOMPARE(station->takeMessages(), {"提示: 购买信息有误，纳税人识别号出错！"});
        QVERIFY(!window->cb_import->isEnabled());

        writeFile("tuvogm.ini", "[data]\nNSRSBH=320100123456789\nFPDM=c\nKSHM=1\nJSHM=9\n"
                                "SPR=x\nSPRQ=20051001\n");
        window->cb_read->click();
        QCOMPARE(station->takeMessages(), {"提示: 请仔细核对购票信息是否符实，然后进行信息导入！"});
        import(window);
        // The date comes from SPRQ, but the buyer stored is not the file's SPR value x.
        QCOMPARE(purchases(), {"1|20051001|王五|system|c|1|9"});
    }

    void listPreviewsAndPrints()
    {
        // The numbers 1 and 3 leave a gap, so the page must print the stored number and not a row
        // count.
        run("INSERT INTO fpgmjl VALUES (1, '20050901', ?, 'system', 'c1', '001', '100'),"
            " (3, '20051026', ?, 'system', 'c2', '101', '200')",
            {"李明", "王五"});
        auto *window = station->openSheet<w_fpgmjlcx>();
        const auto preview = [window] {
            return window->cb_2->text() + window->dw_show->Describe("DataWindow.Print.Preview");
        };
        click(window->cb_2);
        QCOMPARE(preview(), "取消预览(&V)yes");
        click(window->cb_3);
        // This click turns the preview off, which shows that printing had left it on.
        click(window->cb_2);
        QCOMPARE(preview(), "打印预览(&V)no");

        QCOMPARE(pageText(readPdf(station->pdfFile()).value(0)),
                 "购票次序 发票代码 发票起始号 发票结束号 购票日期 购买人 售票人"
                 " 1 c1 001 100 20050901 李明 system 3 c2 101 200 20051026 王五 system");
    }
};

TUVO_TEST_MAIN(TestPurchases)
#include "tst_purchases.moc"
