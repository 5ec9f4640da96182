#include "app/globals.h"
#include "runtime/system/clock.h"
#include "runtime/system/profile.h"
#include "stock/f_encrydata.h"
#include "stock/w_jbsjdc.h"
#include "stock/w_sbsjdc.h"
#include "support/filesizelimit.h"
#include "support/input.h"
#include "support/workstation.h"

namespace {

// The texts of the invoices below in GBK, as the file must hold them.
const QByteArray wangWu = "\xcd\xf5\xce\xe5";                                // 王五
const QByteArray address = "\xd6\xd0\xd1\xeb\xc2\xb7" "1" "\xba\xc5";        // 中央路1号
const QByteArray car = "\xbd\xce\xb3\xb5";                                   // 轿车
const QByteArray capitals = "\xd2\xbc\xc7\xaa\xce\xe9\xb0\xdb\xd4\xaa\xd5\xfb"; // 壹仟伍佰元整
const QByteArray dealer = "\xb3\xcf\xd0\xc5\xc6\xfb\xb3\xb5";                // 诚信汽车
const QByteArray redLetter = "\xba\xec\xd7\xd6";                             // 红字
const QByteArray market = "\xbe\xc9\xb3\xb5\xca\xd0\xb3\xa1";                // 旧车市场
// € is 0x80 in GBK; 𠀀 is not in GBK and takes its four GB18030 bytes.
const QByteArray euroAndRare = "\x80 \x95\x32\x82\x36";

const QString companyFile = "TUVOUSEDCAR320100123456789200510.txt";

QByteArrayList nulls(int count)
{
    return QByteArrayList(count, "null");
}

// An invoice with these columns. The addresses, which cannot be null, are empty unless given;
// the other columns stay null, and zfbz takes its default "0".
void addInvoice(const QMap<QString, Value> &given)
{
    QMap<QString, Value> columns = {{"mfdz", ""}, {"xfdz", ""}};
    columns.insert(given);
    insertRow("fpxx", columns.keys(), columns.values());
}

void addOrdinaryInvoice()
{
    addInvoice({{"objectid", 1}, {"fpdm", "132050620011"}, {"fphm", "00001234"},
                {"kprq", "20051003"}, {"mfmc", "王五"}, {"mfdm", " 320102 "},
                {"mfdz", "中央路1号"}, {"xfmc", "Li, Ming"}, {"xfdm", ""}, {"xfdz", "   "},
                {"xfdh", "\t88\t"}, {"cllx", "轿车"}, {"cjhjdx", "壹仟伍佰元整"},
                {"cjhjxx", "1500"}, {"pmdw", "诚信汽车"}, {"pmdwnsrsbh", "320100123456789"},
                {"bz", "€ 𠀀"}, {"kpr", "王五"}});
}

QByteArray ordinaryLine()
{
    QByteArrayList fields = {"1", "132050620011", "00001234", "20051003"};
    fields << nulls(4) << wangWu << "320102" << address << "null" << "Li, Ming" << "null" << ""
           << "\t88\t" << nulls(2) << car << nulls(3) << capitals << "1500.00" << dealer << "null"
           << "320100123456789" << nulls(9) << euroAndRare << nulls(2) << wangWu << "0";
    return fields.join(',') + "\r\n";
}

// A file of that name and content in a new folder "out".
void writeEarlierFile(const QString &name, const QByteArray &content)
{
    QDir().mkdir("out");
    writeFile("out/" + name, content);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

    std::optional<Workstation> station;

    template<typename Sheet = w_jbsjdc>
    Sheet *openExport()
    {
        return station->openSheet<Sheet>();
    }

    QString exportFrom(ExportWindow *window)
    {
        click(window->cb_1);
        return station->takeMessages().join('\n');
    }

    void chooseFolder(ExportWindow *window, const QString &folder)
    {
        station->dialogAnswers << DialogAnswer{1, folder};
        click(window->cb_browse);
    }

private slots:
    void init() { station.emplace().connect(); }
    void cleanup() { station.reset(); }

    void monthIsWrittenByteForByte()
    {
        enterCompany();
        addOrdinaryInvoice();
        addInvoice({{"objectid", 2}, {"fpdm", "132050620011"}, {"fphm", "00001235"},
                    {"kprq", "20051015"}, {"mfmc", "王五"}, {"cjhjdx", "-壹仟伍佰元整"},
                    {"cjhjxx", "-1500.5"}, {"pmdw", "诚信汽车"}, {"bz", "红字"}, {"kpr", "王五"}});
        addInvoice({{"objectid", 3}, {"fpdm", "132050620011"}, {"fphm", "00001236"},
                    {"kprq", "20051026"}, {"mfdz", QString(255, 'x')}, {"escsj", "旧车市场"},
                    {"escnsrsbh", "320100987654321"}, {"kpr", "王五"}, {"zfbz", "1"}});
        addInvoice({{"objectid", 4}, {"fphm", "00001233"}, {"kprq", "20050930"}});

        QCOMPARE(exportFrom(openExport()), "提示: 导出上报数据成功！");

        QByteArrayList redLetterLine = {"2", "132050620011", "00001235", "20051015"};
        redLetterLine << nulls(4) << wangWu << nulls(13) << '-' + capitals << "-1500.50" << dealer
                      << nulls(11) << redLetter << nulls(2) << wangWu << "0";
        QByteArrayList voidedLine = {"3", "132050620011", "00001236", "20051026"};
        voidedLine << nulls(6) << QByteArray(255, 'x') << nulls(19) << market << "320100987654321"
                   << nulls(7) << wangWu << "1";
        QCOMPARE(readFile(companyFile),
                 ordinaryLine() + redLetterLine.join(',') + "\r\n" + voidedLine.join(',') + "\r\n");
    }

    void fileNameAndPlace_data()
    {
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QDateTime>("exportedAt");
        QTest::addColumn<QString>("file");
        const QDateTime sameDay = workstationTime;
        QTest::newRow("company record") << true << "out" << sameDay << companyFile;
        QTest::newRow("none") << false << "out" << sameDay << "TUVOUSEDCAR200510.txt";
        QTest::newRow("folder ending in a separator") << true << "out/" << sameDay << companyFile;
        QTest::newRow("window open across the month's end")
            << true << "out" << QDateTime({2005, 11, 1}, {0, 0, 1}) << companyFile;
    }
    void fileNameAndPlace()
    {
        QFETCH(bool, company);
        QFETCH(QString, chosen);
        QFETCH(QDateTime, exportedAt);
        QFETCH(QString, file);
        if (company)
            enterCompany();
        addOrdinaryInvoice();
        QDir().mkdir("out");
        ExportWindow *window = openExport();
        chooseFolder(window, QDir::current().filePath(chosen));

        stopClockAt(exportedAt);
        QCOMPARE(exportFrom(window), "提示: 导出上报数据成功！");
        QCOMPARE(filesIn("out"), {file});
        QCOMPARE(readFile("out/" + file), ordinaryLine());
    }

    // The folder's name holds "\", and a folder "bs/dir" is where the name, split there, leads.
    void folderNameWithABackslash()
    {
        enterCompany();
        addOrdinaryInvoice();
        QVERIFY(QDir().mkpath("bs\\dir") && QDir().mkpath("bs/dir"));
        ExportWindow *window = openExport();
        chooseFolder(window, QDir::current().filePath("bs\\dir"));
        QCOMPARE(exportFrom(window), "提示: 导出上报数据成功！");
        QCOMPARE(filesIn("bs\\dir"), {companyFile});
        QCOMPARE(filesIn("bs/dir"), {});
    }

    void exportReplacesTheFileWithTheRowsOfTheOpening()
    {
        enterCompany();
        addOrdinaryInvoice();
        writeFile(companyFile, QByteArray(5000, 'x'));
        ExportWindow *window = openExport();
        addInvoice({{"objectid", 2}, {"fphm", "00001235"}, {"kprq", "20051027"}});

        for (int time = 1; time <= 2; ++time) {
            QCOMPARE(exportFrom(window), "提示: 导出上报数据成功！");
            QCOMPARE(readFile(companyFile), ordinaryLine());
        }
        Close(window);
        QCOMPARE(exportFrom(openExport<w_sbsjdc>()), "提示: 导出上报数据成功！");
        QCOMPARE(readFile(companyFile).count("\r\n"), 2);
    }

    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<rlim_t>("sizeLimit");
        const rlim_t unlimited = RLIM_INFINITY;
        QTest::newRow("missing folder") << "out/missing" << unlimited;
        QTest::newRow("a file in the folder's place") << "out/" + companyFile << unlimited;
        QTest::newRow("disk full") << "out" << rlim_t(100);
    }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, chosen);
        QFETCH(rlim_t, sizeLimit);
        enterCompany();
        addOrdinaryInvoice();
        writeEarlierFile(companyFile, "earlier");
        ExportWindow *window = openExport();
        chooseFolder(window, QDir::current().filePath(chosen));
        {
            const FileSizeLimit limit(sizeLimit);
            click(window->cb_1);
        }
        QCOMPARE(station->boxes.value(0).icon, Icon::StopSign);
        QCOMPARE(station->takeMessages(), {"提示: 导出数据时出错."});
        QCOMPARE(filesIn("out"), {companyFile});
        QCOMPARE(readFile("out/" + companyFile), "earlier");
    }

    void monthWithoutInvoicesWritesNothing()
    {
        enterCompany();
        addInvoice({{"objectid", 4}, {"fphm", "00001233"}, {"kprq", "20050930"}});
        QCOMPARE(exportFrom(openExport()), "");
        QVERIFY(!QFile::exists(companyFile));
    }

    void moreThan32767InvoicesExportWhole()
    {
        run("INSERT INTO fpxx (objectid, fphm, kprq, mfdz, xfdz)"
            " WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers"
            " WHERE n < 32769) SELECT n, printf('%08d', n), '20051001', '', '' FROM numbers");
        QCOMPARE(exportFrom(openExport()), "提示: 导出上报数据成功！");
        const QByteArray file = readFile("TUVOUSEDCAR200510.txt");
        QCOMPARE(file.count("\r\n"), 32769);
        QVERIFY(file.endsWith("\r\n32769,null,00032769,20051001," + nulls(36).join(',') + ",0\r\n"));
    }

    void folderIsChosenAndRemembered()
    {
        ExportWindow *window = openExport();
        QCOMPARE(window->sle_filepath->text(), gs_path);
        QVERIFY(window->sle_filepath->isReadOnly());
        QVERIFY(window->dw_show->isHidden());

        click(window->cb_browse);
        chooseFolder(window, "/exports");
        click(window->cb_browse);
        QCOMPARE(station->dialogs.size(), 3);
        for (const DialogRequest &request : std::as_const(station->dialogs)) {
            QCOMPARE(request.kind, DialogKind::Folder);
            QCOMPARE(request.text, "请选择导出文件路径：");
        }
        QCOMPARE(station->dialogs[0].path, "");
        QCOMPARE(station->dialogs[2].path, "/exports");
        QCOMPARE(window->sle_filepath->text(), "/exports");
        QCOMPARE(ProfileString("system.ini", "system", "exportpath", "-"), "/exports");

        Close(window);
        QCOMPARE(openExport()->sle_filepath->text(), gs_path);
    }

    void menuAndToolBarOpenBothWindows()
    {
        w_main *frame = station->openFrame(0);
        frame->findChild<QAction *>("m_申报数据导出")->trigger();
        click(frame->buttons[10 - 2]);
        QCOMPARE(findWindow<w_sbsjdc>()->windowTitle(), "申报数据导出");
        QCOMPARE(findWindow<w_jbsjdc>()->windowTitle(), "数据上传");
        QVERIFY(findWindow<w_sbsjdc>()->cb_1->x() < findWindow<w_jbsjdc>()->cb_1->x());
    }

    void sampleTextAndItsByteValues()
    {
        const QByteArray sample = "\xb6\xfe\xca\xd6\xb3\xb5\xcf\xfa\xca\xdb\xcd\xb3\xd2\xbb\xb7\xa2"
                                  "\xc6\xb1 TUVO 2005"; // 二手车销售统一发票 TUVO 2005
        const QByteArray values = "182254202214179181207250202219205179210187183162198177"
                                  "32848586793250484853";
        writeFile("sample.txt", QByteArray(500, 'x'));
        QVERIFY(f_encrydata("sample.txt"));
        QCOMPARE(readFile("sample.txt"), sample + values);
        QVERIFY(!f_encrydata("missing/sample.txt"));
        QVERIFY(!QDir("missing").exists());
    }
};

TUVO_TEST_MAIN(TestExport)
#include "tst_export.moc"
