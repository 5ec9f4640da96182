#include "admin/w_backup.h"

#include "admin/databasecopy.h"
#include "app/startfiles.h"
#include "common/captions.h"
#include "common/f_center.h"
#include "common/f_getcurrentdate.h"
#include "runtime/database/databasefile.h"
#include "runtime/database/transaction.h"
#include "runtime/system/files.h"
#include "runtime/system/profile.h"
#include "runtime/windows/dialogs.h"

#include <QFileInfo>

// The date is the one at which the name is made.
static QString backupFile(const QString &folder)
{
    return folder + "/" + f_getcurrentdate(1) + databaseFile;
}

w_backup::w_backup()
    : w_sheet({.title = "数据库备份", .size = {1723, 572}, .maxBox = false, .resizable = false})
{
    st_1 = addText("st_1", "数据库备份", {41, 56, 457, 72});
    sle_1 = place(new SingleLineEdit(this), "sle_1", {50, 180, 1294, 92}, 10);
    cb_3 = addButton("cb_3", "浏览(&B)", {1362, 176, 311, 104}, 20, [this] { chooseFolder(); });
    cb_1 = addButton("cb_1", "备   份(&S)", {901, 336, 357, 104}, 30, [this] { backUp(); });
    cb_2 = addButton("cb_2", "关    闭(&E)", {1317, 336, 357, 104}, 40, [this] { Close(this); });
}

void w_backup::open()
{
    f_center(this);
    sle_1->setText(backupFile(backupFolder()));
}

// The folder is kept at once, whether a backup follows or not.
void w_backup::chooseFolder()
{
    QString folder;
    if (GetFolder("请选择备份文件存放路径：", folder) != 1)
        return;
    SetProfileString(settingsFile, "data", "backpath", folder);
    sle_1->setText(backupFile(folder));
}

// The copy is checked before it takes the backup's name, and only a checked copy is offered to
// the restore as the last backup.
void w_backup::backUp()
{
    const QString target = sle_1->text();
    sqlca.disconnect();
    removeBrokenOffCopies(QFileInfo(resolvePath(target)).path());
    const bool copied = copyDatabaseFile(databasePath(), target, isSystemDatabase) == 1;
    MessageBox(noticeTitle, copied ? "信息备份成功!" : "信息备份失败!");
    if (reconnect() && copied)
        SetProfileString(settingsFile, "data", "backpathfile", target);
}
