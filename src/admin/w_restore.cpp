#include "admin/w_restore.h"

#include "admin/databasecopy.h"
#include "app/globals.h"
#include "app/startfiles.h"
#include "common/captions.h"
#include "common/f_center.h"
#include "runtime/database/databasefile.h"
#include "runtime/database/transaction.h"
#include "runtime/system/clock.h"
#include "runtime/system/files.h"
#include "runtime/system/profile.h"
#include "runtime/windows/dialogs.h"
#include "runtime/windows/windowregistry.h"
#include "shell/w_main.h"

#include <QDir>

namespace {

// The database as it was, under a name that this window can restore: the file byte for byte,
// also when SQLite can no longer read it, which is when a restore is needed most. A journal or
// log beside it refuses the restore, because the file alone is not the database as it was and
// the replacement would remove them: a program is writing it, or one broke off a write.
bool keepSafetyCopy()
{
    const QString folder = backupFolder();
    return QDir().mkpath(resolvePath(folder))
           && copyDatabaseFile(databasePath(),
                               folder + "/" + Now().toString("yyyyMMddhhmmss") + databaseFile)
                  == 1;
}

} // namespace

w_restore::w_restore()
    : w_sheet({.title = "数据库恢复", .size = {1902, 564}, .maxBox = false, .resizable = false})
{
    st_1 = addText("st_1", "数据库还原，请选择备份文件", {41, 56, 763, 72});
    sle_1 = place(new SingleLineEdit(this), "sle_1", {78, 180, 1403, 92}, 10);
    cb_3 = addButton("cb_3", "浏览(&B)", {1504, 176, 311, 104}, 20, [this] { chooseFile(); });
    cb_1 = addButton("cb_1", "还  原(&S)", {1038, 336, 357, 104}, 30, [this] { restore(); });
    cb_2 = addButton("cb_2", "关    闭(&E)", {1458, 336, 357, 104}, 40, [this] { Close(this); });
    cb_1->setEnabled(false);
}

void w_restore::open()
{
    f_center(this);
    const QString lastBackup = ProfileString(settingsFile, "data", "backpathfile", "");
    sle_1->setText(lastBackup.isEmpty() ? gs_path + "/backup" : lastBackup);
    cb_1->setEnabled(!lastBackup.isEmpty());
}

void w_restore::chooseFile()
{
    QString path = ProfileString(settingsFile, "data", "backpath", "");
    const bool chosen =
        GetFileOpenName("请选择备份文件路径:", path, "mdb", "数据文件（*.mdb,*.mdb") == 1;
    if (chosen)
        sle_1->setText(path);
    cb_1->setEnabled(chosen);
}

// The chosen file is read only as the copy that is to replace the database file: the copy is
// checked before anything is touched, and the database is kept before it is replaced. The open
// sheets, the globals and the frame's title keep what they read from the database that is
// replaced.
void w_restore::restore()
{
    if (otherSheetIsOpen()) {
        MessageBox(noticeTitle, "请先关闭其他窗口，再还原数据库！");
        return;
    }
    const QString source = sle_1->text();
    if (!source.endsWith(databaseFile)) {
        MessageBox(noticeTitle, "文件不正确，请重新选择!");
        cb_1->setEnabled(false);
        return;
    }
    if (MessageBox(noticeTitle, "数据库还原会覆盖以前的信息，是否继续？", Icon::Question,
                   Buttons::YesNo, 2)
        != 1) {
        return;
    }

    sqlca.disconnect();
    for (const QString &folder : {gs_path, backupFolder()})
        removeBrokenOffCopies(folder);
    const bool restored = copyDatabaseFile(source, databasePath(), [](const QString &copy) {
                              return isSystemDatabase(copy) && keepSafetyCopy();
                          })
                          == 1;
    MessageBox(noticeTitle, restored ? "数据库还原成功!" : "数据库还原失败!");
    reconnect();
}

// An open invoice window would save into the restored file an invoice under an id that it may
// already hold.
bool w_restore::otherSheetIsOpen() const
{
    const w_main *frame = findWindow<w_main>();
    for (Window *sheet = frame ? frame->GetFirstSheet() : nullptr; sheet;
         sheet = frame->GetNextSheet(sheet)) {
        if (sheet != this)
            return true;
    }
    return false;
}
