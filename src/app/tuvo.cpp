#include "app/tuvo.h"

#include "admin/w_backup.h"
#include "admin/w_cllx.h"
#include "admin/w_dwxx_edit.h"
#include "admin/w_editmm.h"
#include "admin/w_restore.h"
#include "admin/w_tishi.h"
#include "admin/w_yonghu.h"
#include "app/connection.h"
#include "common/f_initsystem.h"
#include "datepicker/w_kalendra_example.h"
#include "invoice/w_fptx.h"
#include "invoice/w_fptx_hzfp.h"
#include "printer/w_print.h"
#include "printer/w_print2.h"
#include "records/w_fp_buda.h"
#include "records/w_fpcx.h"
#include "records/w_fpcx_buda.h"
#include "records/w_fpcx_detail.h"
#include "records/w_fpzf.h"
#include "runtime/windows/appearance.h"
#include "runtime/database/transaction.h"
#include "runtime/windows/windowregistry.h"
#include "shell/w_about.h"
#include "shell/w_login.h"
#include "shell/w_main.h"
#include "stock/w_fpgm.h"
#include "stock/w_fpgmjlcx.h"
#include "stock/w_jbsjdc.h"
#include "stock/w_sbsjdc.h"

#include <QApplication>
#include <QImageReader>

#include <csignal>

tuvo::tuvo()
{
    // A write past the file-size limit then fails like one onto a full disk, and is reported as
    // such, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Q_INIT_RESOURCE(dataobjects);
    QApplication::setApplicationName("tuvo");
    // Read as PNG outright: a reader left to find the format asks every image format plugin
    // first, which loads them all.
    QImageReader icon(":/picture/app.png", "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QPixmap::fromImage(icon.read()));
    setUpAppearance();
    registerWindows<w_about, w_backup, w_cllx, w_dwxx_edit, w_editmm, w_fp_buda, w_fpcx,
                    w_fpcx_buda, w_fpcx_detail, w_fpgm, w_fpgmjlcx, w_fptx, w_fptx_hzfp, w_fpzf,
                    w_jbsjdc, w_kalendra_example, w_login, w_main, w_print, w_print2, w_restore,
                    w_sbsjdc, w_tishi, w_yonghu>();
}

tuvo::~tuvo()
{
    sqlca.disconnect();
}

bool tuvo::open()
{
    if (!connectDatabase()) {
        reportConnectionFailure();
        return false;
    }
    f_initsystem();
    Open("w_login");
    return true;
}
