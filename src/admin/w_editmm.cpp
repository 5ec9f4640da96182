#include "admin/w_editmm.h"

#include "app/globals.h"
#include "common/captions.h"
#include "common/f_center.h"
#include "common/password.h"
#include "runtime/database/transaction.h"
#include "runtime/system/text.h"
#include "runtime/windows/appearance.h"
#include "runtime/windows/dialogs.h"

#include <QGroupBox>
#include <QLabel>

w_editmm::w_editmm()
    : w_sheet({.title = "修改密码",
               .size = {1504, 852},
               .background = Qt::white,
               .minBox = false,
               .maxBox = false,
               .resizable = false})
{
    const QColor buttonFace = palette().color(QPalette::Button);
    gb_1 = place(new QGroupBox("密码编辑", this), "gb_1", {0, 0, 1467, 748});
    setBackColor(gb_1, buttonFace);
    const auto addLabel = [&](const char *name, const QString &text, int y) {
        setBackColor(addText(name, text, {82, y, 343, 60}), buttonFace);
    };
    addLabel("st_1", "原密码：", 100);
    addLabel("st_2", "新密码：", 256);
    addLabel("st_3", "确认密码：", 412);
    p_1 = place(new Picture(this, "CreateIndex!"), "p_1", {325, 96, 73, 64});
    p_2 = place(new Picture(this, "CreateIndex!"), "p_2", {325, 248, 73, 64});
    p_3 = place(new Picture(this, "Custom038!"), "p_3", {320, 412, 73, 64});

    const auto addPasswordField = [this](const char *name, int y, int tabOrder) {
        return place(new SingleLineEdit(this, passwordLimit, SingleLineEdit::Password), name,
                     {507, y, 919, 100}, tabOrder);
    };
    sle_1 = addPasswordField("sle_1", 76, 20);
    sle_2 = addPasswordField("sle_2", 232, 30);
    sle_3 = addPasswordField("sle_3", 388, 40);

    cb_1 = addButton("cb_1", "重置(&R)", {279, 576, 352, 100}, 50, [this] {
        for (SingleLineEdit *edit : {sle_1, sle_2, sle_3})
            edit->clear();
    });
    cb_2 = addButton("cb_2", "保存(&S)", {681, 576, 352, 100}, 60, [this] { save(); });
    cb_3 = addButton("cb_3", "关闭(&E)", {1088, 576, 352, 100}, 70, [this] { Close(this); });
}

void w_editmm::open()
{
    f_center(this);
}

// The fields keep what was typed whatever the outcome.
void w_editmm::save()
{
    const QString oldPassword = Trim(sle_1->text());
    const QString newPassword = Trim(sle_2->text());
    if (oldPassword.isEmpty() || newPassword.isEmpty() || Trim(sle_3->text()).isEmpty()) {
        MessageBox(noticeTitle, "密码不能为空");
        return;
    }
    if (newPassword != Trim(sle_3->text())) {
        MessageBox(noticeTitle, "新密码和确认密码必须相同");
        return;
    }

    Value stored;
    sqlca.selectInto("SELECT userpass FROM usermanager WHERE userid = ?", {gs_userid}, stored);
    if (stored.isNull() || !verifyPassword(stored.text(), oldPassword)) {
        MessageBox(noticeTitle, "旧密码不正确");
        return;
    }
    MessageBox(noticeTitle, gs_username
                                + (storePassword(gs_userid, newPassword) ? "的密码修改成功!"
                                                                         : "的密码修改失败!"));
}
