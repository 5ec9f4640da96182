/*
 * Checks the invoice query windows from the operator's side: the date range, sorting, filter and
 * total, keyboard entry of dates, printing, and the windows opened from a listed row. Before every
 * test row, init builds a new Workstation with a company and five invoices, on which the expected
 * rows and sums rest. The member query sets both dates, clicks the query button and returns the
 * messages, so messages taken later belong to later steps. The picker is one window with two
 * modes, reprint and red-letter, fixed by the menu item that opened it.
 */
#include "admin/w_dwxx_edit.h"
#include "invoice/w_fptx_hzfp.h"
#include "records/w_fp_buda.h"
#include "records/w_fpcx.h"
#include "records/w_fpcx_buda.h"
#include "records/w_fpcx_detail.h"
#include "runtime/windows/units.h"
#include "support/input.h"
#include "support/invoices.h"
#include "support/pdf.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTimer>

namespace {

void setDate(uo_comctl_kalendra *picker, QDate date)
{
    // The picker is reached through a wrapper object, which of_getobject must attach before a date
    // can be set. The time 9:30 goes in along with the date; the range tests expect it to make no
    // difference, even when both ends are the same day.
    nvo_comctl_kalendra wrapper;
    picker->of_getobject(wrapper);
    wrapper.of_setkalendra(QDateTime(date, {9, 30}));
}

// Row by row: number, invoice number, amount and status, as the list shows them.
QStringList listed(DataWindow *list)
{
    QStringList rows;
    // DataWindow rows count from 1, so the loop includes RowCount itself.
    for (int row = 1; row <= list->RowCount(); ++row) {
        rows << list->Describe(QString("evaluate('getrow()', %1)").arg(row)) + ' '
                    + list->GetItem(row, "fphm").text() + ' ' + list->GetItem(row, "cjhjxx").text()
                    + ' ' + list->GetItem(row, "zfbz").text();
    }
    return rows;
}

// Where a click puts the cursor before the character at `index`.
QPoint before(QLineEdit *field, int index)
{
    // Tries the pixels from the left at mid-height and takes the first one that the field maps to
    // this cursor position. If none does, the result is the point 0,0.
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt({x, field->height() / 2}) == index)
            return {x, field->height() / 2};
    }
    return {};
}

QString total(DataWindow *list)
{
    // The sum covers the rows currently in the list, so filtered-out invoices do not count; row 1
    // only gives the expression a place to be evaluated.
    return list->Describe("evaluate('sum(cjhjxx for all)', 1)");
}

} // namespace

class TestQuery : public QObject
{
    Q_OBJECT

    std::optional<Workstation> station;

    QStringList query(InvoiceQuery *window, QDate from, QDate to)
    {
        setDate(window->uo_1, from);
        setDate(window->uo_2, to);
        click(window->cb_1);
        return station->takeMessages();
    }

    w_fpcx_buda *openPicker(const char *menuItem)
    {
        // The action is looked up by object name and used without a check, so a wrong name crashes
        // here. The result is null if no picker opened.
        station->openFrame()->findChild<QAction *>(menuItem)->trigger();
        return findWindow<w_fpcx_buda>();
    }

    // Takes the focus from the window to a box, another program or another sheet, as the operator
    // does.
    void goAway(const QString &away, Window *window)
    {
        if (away == "box") {
            // The runtime's own box, answered with Enter once it has the focus.
            setDialogResponder({});
            bool answered = false;
            // Must be queued before MessageBox, which blocks until the box is closed; the timer
            // then fires inside the box's own event loop. Capturing answered by reference works
            // because this block is still waiting there.
            QTimer::singleShot(0, [&answered] {
                QWidget *box = QApplication::activeModalWidget();
                answered = QTest::qWaitFor(
                    [box] { return QGuiApplication::focusWindow() == box->windowHandle(); });
                if (answered)
                    press(Qt::Key_Return);
                else
                    box->close();
            });
            MessageBox("提示", "查询结束，没有找到符合要求的发票！");
            QVERIFY(answered);
        } else if (away == "program") {
            // This window lives only to the end of the block, so it is gone when the caller
            // activates the frame again.
            QWidget other;
            other.show();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            w_main *frame = station->openFrame();
            frame->findChild<QAction *>("m_qyxx")->trigger();
            QCOMPARE(frame->GetActiveSheet(), findWindow<w_dwxx_edit>());
            // Back by its title bar.
            clickAt(window->outerWidget(), {window->outerWidget()->width() / 2, 5});
        }
    }

private slots:
    void init()
    {
        station.emplace().connect();
        enterCompany();
        // Listed by rising amount these are 3 (-50.50), 4 (7), 5 (8), 2 (100) and 1 (300), an
        // order that differs from both dates and numbers. Number 2 is voided, number 3 is negative
        // and carries a remark, and number 5 has a null status and falls in September.
        addInvoice(1, "20051001", "300.00");
        addInvoice(2, "20051015", "100.00", "1");
        addInvoice(3, "20051026", "-50.50", "0", "原发票");
        addInvoice(4, "20051027", "7.00");
        addInvoice(5, "20050930", "8.00", Value());
    }
    void cleanup() { station.reset(); }

    void listsTheRangeSortedWithNumbersAndTotal()
    {
        auto *window = station->openSheet<w_fpcx>();
        QVERIFY(query(window, {2005, 10, 1}, {2005, 10, 26}).isEmpty());
        QCOMPARE(listed(window->dw_show),
                 QStringList({"1 00000003 -50.5 0", "2 00000002 100 1", "3 00000001 300 0"}));
        // 300 + 100 - 50.5 = 349.5: the voided invoice counts as long as the list shows it.
        QCOMPARE(total(window->dw_show), "349.5");

        click(window->cb_4);
        const QString paper = pageText(readPdf(station->pdfFile()).value(0));
        // On paper the status appears in words, 正常 for 0 and 作废 for 1, and the date in its long
        // form.
        QVERIFY2(paper.endsWith("1 132050620011 00000003 2005年10月26日 m3 x3 -50.5 正常"
                                " 2 132050620011 00000002 2005年10月15日 m2 x2 100 作废"
                                " 3 132050620011 00000001 2005年10月01日 m1 x1 300 正常"
                                " 合计金额： 349.5"),
                 qPrintable(paper));
    }

    void firstQueryListsTodayAndOneDayIsARange()
    {
        auto *window = station->openSheet<w_fpcx>();
        // The long date is set smaller rather than cut.
        for (const uo_comctl_kalendra *picker : {window->uo_1, window->uo_2}) {
            const auto *edit = picker->findChild<QDateTimeEdit *>();
            QCOMPARE(edit->text(), "2005年10月26日");
            QVERIFY(edit->sizeHint().width() <= edit->width());
        }
        // Clicks without setting dates, so the range is the one the pickers opened with: today at
        // both ends.
        click(window->cb_1);
        QCOMPARE(listed(window->dw_show), {"1 00000003 -50.5 0"});
        query(window, {2005, 10, 15}, {2005, 10, 15});
        QCOMPARE(listed(window->dw_show), {"1 00000002 100 1"});
    }

    void typedDigitsGoIntoTheDateOnceThePickerHasTheFocus_data()
    {
        QTest::addColumn<QString>("road");
        // At "|" the focus goes away and comes back.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("away");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The year is the part selected when a picker gets the focus by opening or by Tab, so 2004
        // changes only the year.
        QTest::newRow("window opened") << "" << "2004" << "" << "20041026" << "20051026";
        QTest::newRow("tab") << "tab" << "2004" << "" << "20051026" << "20041026";
        // Coming back with Shift+Tab selects the day instead, so 15 replaces 26.
        QTest::newRow("shift+tab") << "backtab" << "15" << "" << "20051015" << "20051026";
        QTest::newRow("click on the day") << "click" << "15" << "" << "20051026" << "20051015";
        // The half-typed day must survive the trip: 1, then 5 after the return, gives 15. Had the
        // first digit been forgotten, the result would be 05.
        QTest::newRow("message box") << "click" << "1|5" << "box" << "20051026" << "20051015";
        QTest::newRow("another program") << "click" << "1|5" << "program" << "20051026"
                                         << "20051015";
        QTest::newRow("another sheet") << "click" << "1|5" << "sheet" << "20051026" << "20051015";
        // Nothing is typed before leaving, so the 5 starts a new day entry and gives 05. This
        // shows that the day is still the selected part on return.
        QTest::newRow("another sheet, day selected")
            << "click" << "|5" << "sheet" << "20051026" << "20051005";
    }
    void typedDigitsGoIntoTheDateOnceThePickerHasTheFocus()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, away);
        w_main *frame = station->openFrame();
        // Opens the query window through the menu keys and not with openSheet, so the focus lands
        // where it does for an operator.
        press(Qt::Key_Q, Qt::AltModifier);
        press(Qt::Key_Q);
        auto *window = findWindow<w_fpcx>();
        QVERIFY(window);
        if (road == "tab") {
            press(Qt::Key_Tab);
        } else if (road == "backtab") {
            press(Qt::Key_Tab);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (road == "click") {
            auto *field = window->uo_2->findChild<QLineEdit *>();
            // In 2005年10月26日 the day starts at index 8, so this clicks at position 9, between the
            // 2 and the 6.
            clickAt(field, before(field, int(field->text().indexOf("26")) + 1));
        }
        // Keeps the exact widget that has the focus, as the same one must have it again before the
        // rest is typed.
        QWidget *const picker = QApplication::focusWidget();
        const QStringList parts = typed.split('|');
        // For "|5" the first part is empty and no key is sent.
        QTest::keyClicks(picker, parts.first());
        if (parts.size() > 1) {
            goAway(away, window);
            // The window manager activates the frame again.
            frame->activateWindow();
            // Activation arrives through the event loop, so this waits; digits sent earlier could
            // miss the picker.
            QTRY_COMPARE(QApplication::focusWidget(), picker);
            QTest::keyClicks(picker, parts.last());
        }
        QTEST(window->wf_getdate(window->uo_1), "from");
        QTEST(window->wf_getdate(window->uo_2), "to");
    }

    void startAfterEndIsRefusedAndNothingFoundIsSaid()
    {
        auto *window = station->openSheet<w_fpcx>();
        query(window, {2005, 10, 1}, {2005, 10, 31});
        QCOMPARE(query(window, {2005, 10, 27}, {2005, 10, 26}), {"提示: 开始日期不能大于结束如期"});
        // The refused query leaves the previous result in place: the four October invoices. The
        // query after it is valid but finds nothing, and that one does empty the list.
        QCOMPARE(window->dw_show->RowCount(), 4);
        QCOMPARE(query(window, {2005, 11, 1}, {2005, 11, 30}),
                 {"提示: 查询结束，没有找到符合要求的发票！"});
        QCOMPARE(window->dw_show->RowCount(), 0);
    }

    void validOnlyFilterSurvivesARequery()
    {
        auto *window = station->openSheet<w_fpcx>();
        query(window, {2005, 9, 1}, {2005, 10, 31});
        click(window->cb_5);
        QCOMPARE(window->cb_5->text(), "全部发票(&V)");
        // Besides the voided number 2, number 5 is missing: a null status does not count as valid,
        // although the unfiltered list shows it. The sum is -50.5 + 7 + 300 = 256.5.
        QCOMPARE(listed(window->dw_show),
                 QStringList({"1 00000003 -50.5 0", "2 00000004 7 0", "3 00000001 300 0"}));
        QCOMPARE(total(window->dw_show), "256.5");

        // The voided invoice of the day is held back, and so is nothing else.
        QCOMPARE(query(window, {2005, 10, 15}, {2005, 10, 15}),
                 {"提示: 查询结束，没有找到符合要求的发票！"});
        // The label names what the next click will do. Lifting the filter brings the held-back row
        // into view without another query.
        click(window->cb_5);
        QCOMPARE(window->cb_5->text(), "有效发票(&V)");
        QCOMPARE(listed(window->dw_show), {"1 00000002 100 1"});
        query(window, {2005, 9, 1}, {2005, 10, 31});
        // With the filter off, the voided 100 and the 8 without a status count again: 256.5 + 100
        // + 8 = 364.5.
        QCOMPARE(total(window->dw_show), "364.5");
    }

    void previewTogglesAndPrintsWhatIsShown()
    {
        auto *window = station->openSheet<w_fpcx>();
        query(window, {2005, 10, 15}, {2005, 10, 26});
        click(window->cb_3);
        QCOMPARE(window->cb_3->text(), "取消预览(&V)");
        QCOMPARE(window->dw_show->Describe("DataWindow.Print.Preview.Rulers"), "yes");
        // The range holds numbers 2 and 3; the filter drops the voided one while the preview is
        // on, so the page and its total must contain number 3 alone.
        click(window->cb_5);
        click(window->cb_4);
        QCOMPARE(window->dw_show->Describe("DataWindow.Print.Preview"), "yes");
        QVERIFY(pageText(readPdf(station->pdfFile()).value(0))
                    .endsWith("1 132050620011 00000003 2005年10月26日 m3 x3 -50.5 正常"
                              " 合计金额： -50.5"));
        click(window->cb_3);
        QCOMPARE(window->cb_3->text(), "打印预览(&V)");
        QCOMPARE(window->dw_show->Describe("DataWindow.Print.Preview"), "no");
    }

    void doubleClickShowsThatRowsInvoice()
    {
        auto *window = station->openSheet<w_fpcx>();
        query(window, {2005, 10, 1}, {2005, 10, 26});
        // Row 0 stands for the parts outside the rows. In this window a double-click there opens
        // nothing, even though the list has rows; the picker behaves differently.
        doubleClickObject(window->dw_show, "t_2", 0);
        doubleClickObject(window->dw_show, "fpdm_t", 0);
        QVERIFY(!findWindow<w_fpcx_detail>());
        doubleClickObject(window->dw_show, "mfmc", 2);
        auto *view = findWindow<w_fpcx_detail>();
        QVERIFY(view);
        // Although it has no border to drag, it fills the frame.
        QCOMPARE(view->WindowState(), Qt::WindowMaximized);
        QCOMPARE(view->outerWidget()->size(), station->openFrame()->mdi_1->viewport()->size());
        QCOMPARE(view->dw_1->GetItem(1, "fphm"), "00000002");

        // An open view comes to the front with the invoice it shows.
        doubleClickObject(window->dw_show, "mfmc", 3);
        QCOMPARE(findWindow<w_fpcx_detail>(), view);
        QCOMPARE(view->dw_1->GetItem(1, "fphm"), "00000002");
    }

    void pickerReprintsAnyInvoice()
    {
        w_fpcx_buda *picker = openPicker("m_buda");
        QCOMPARE(picker->cb_4->text(), "补打(&P)");
        QCOMPARE(picker->windowTitle(), "发票查询");
        query(picker, {2005, 9, 1}, {2005, 10, 31});
        // Makes row 5 current. With all five invoices listed by rising amount, that is the 300.00
        // one, number 1.
        clickObject(picker->dw_show, "kprq", 5);
        // A double-click on a heading takes the current row, as the button does.
        doubleClickObject(picker->dw_show, "kprq_t", 0);
        auto *reprint = findWindow<w_fp_buda>();
        QVERIFY(reprint);
        QCOMPARE(reprint->dw_1->GetItem(1, "fphm"), "00000001");
        QCOMPARE(reprint->WindowState(), Qt::WindowMaximized);
    }

    void emptyListTakesNothing()
    {
        // The argument 1 is the reprint mode, the value il_type has when the picker is opened from
        // m_buda. No query has run, so there is no row to take, and the button must do nothing,
        // without even a message.
        auto *picker = station->openSheet<w_fpcx_buda>(1);
        click(picker->cb_4);
        QVERIFY(!findWindow<w_fp_buda>());
        QCOMPARE(station->takeMessages(), {});
    }

    void redLetterOnlyForPositiveValidInvoicesOfEarlierMonths_data()
    {
        QTest::addColumn<QString>("kprq");
        QTest::addColumn<Value>("cjhjxx");
        QTest::addColumn<Value>("zfbz");
        QTest::addColumn<bool>("opens");
        QTest::newRow("last month") << "20050926" << Value("5000.00") << Value("0") << true;
        // December is a higher month number than October, so this row fails if the months are
        // compared without their years.
        QTest::newRow("last year") << "20041215" << Value("5000.00") << Value("0") << true;
        // Catches an amount cut to whole yuan before the test for positive: 0.50 would become 0
        // and be refused.
        QTest::newRow("half a yuan") << "20050926" << Value("0.50") << Value("0") << true;
        QTest::newRow("this month") << "20051001" << Value("5000.00") << Value("0") << false;
        QTest::newRow("zero") << "20050926" << Value("0.00") << Value("0") << false;
        QTest::newRow("red-letter") << "20050926" << Value("-5000.00") << Value("0") << false;
        QTest::newRow("voided") << "20050926" << Value("5000.00") << Value("1") << false;
        // A null status is refused like a voided one, in line with the valid-only filter.
        QTest::newRow("no flag") << "20050926" << Value("5000.00") << Value() << false;
    }
    void redLetterOnlyForPositiveValidInvoicesOfEarlierMonths()
    {
        QFETCH(QString, kprq);
        QFETCH(Value, cjhjxx);
        QFETCH(Value, zfbz);
        QFETCH(bool, opens);
        run("DELETE FROM fpxx");
        // The id 40000 is too large for a signed 16-bit integer, so an id passed on through one
        // would not arrive intact in dw_old.
        addInvoice(40000, kprq, cjhjxx, zfbz);
        w_fpcx_buda *picker = openPicker("m_fsfp");
        // Starts in December 2004 so that the earliest date in the table, 20041215, is still
        // listed. The single invoice found is taken without a click on its row.
        query(picker, {2004, 12, 1}, {2005, 10, 31});
        QCOMPARE(picker->cb_4->text(), "红字发票(&T)");

        click(picker->cb_4);
        auto *redLetter = findWindow<w_fptx_hzfp>();
        QCOMPARE(bool(redLetter), opens);
        // redLetter may only be used in this branch, as it is null after a refusal. One message
        // serves for every reason to refuse.
        if (opens) {
            QCOMPARE(redLetter->dw_old->GetItem(1, "objectid"), 40000);
            QCOMPARE(station->takeMessages(), {});
        } else {
            QCOMPARE(station->takeMessages(),
                     {"提示: 该发票不能开红字发票,请核对该发票金额，是否作废；或进行作废处理"
                      "（本月所开发票不能冲红）"});
        }
    }

    void pickerKeepsTheModeItOpenedWith()
    {
        w_fpcx_buda *picker = openPicker("m_buda");
        // The second menu item asks for the other mode but only finds the open picker, whose
        // button and il_type stay as they were.
        station->openFrame()->findChild<QAction *>("m_fsfp")->trigger();
        QCOMPARE(findWindow<w_fpcx_buda>(), picker);
        QCOMPARE(picker->cb_4->text(), "补打(&P)");
        QCOMPARE(picker->il_type, 1);
    }

    void viewShowsTheInvoiceAndNamesTheCopy()
    {
        // The fraction must be dropped and not rounded: 3.9 has to show invoice 3, recognised by
        // its remark, where rounding would give 4.
        auto *view = station->openSheet<w_fpcx_detail>(3.9);
        DataWindow *form = view->dw_1;
        QCOMPARE(form->GetItem(1, "bz"), "原发票");
        QVERIFY(form->isReadOnly());
        // The box starts empty although the form already carries the name of copy 1; choosing 1
        // later gives that same name.
        QCOMPARE(view->ddlb_1->text(), "");
        QCOMPARE(form->Describe("fp_41.text"), "发票联");
        QCOMPARE(choose(view->ddlb_1, "4"), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(form->Describe("fp_41.text"), "记帐联");
        choose(view->ddlb_1, "1");
        QCOMPARE(form->Describe("fp_41.text"), "发票联");

        // On a screen wider than 800 pixels the form fills the sheet up to the controls.
        const int right = form->geometry().right() + 1 + UnitsToPixels(QPoint(50, 0)).x();
        QCOMPARE(right + UnitsToPixels(QPoint(450, 0)).x(), view->width());
        for (const QWidget *control : QWidgetList{view->st_1, view->ddlb_1, view->cb_1})
            QCOMPARE(control->x(), right);
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
TUVO_TEST_MAIN(TestQuery)
#include "tst_query.moc"
