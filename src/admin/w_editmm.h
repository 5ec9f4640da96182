#pragma once

#include "app/w_sheet.h"
#include "runtime/controls/picture.h"
#include "runtime/controls/singlelineedit.h"

class QGroupBox;

// The logged-in user changes his own password.
class w_editmm : public w_sheet
{
    Q_OBJECT

public:
    w_editmm();

    QGroupBox *gb_1;
    Picture *p_1;
    Picture *p_2;
    Picture *p_3;
    SingleLineEdit *sle_1; // the old password
    SingleLineEdit *sle_2; // the new one
    SingleLineEdit *sle_3; // the new one again
    QPushButton *cb_1;     // reset
    QPushButton *cb_2;     // save
    QPushButton *cb_3;     // close

protected:
    void open() override;

private:
    void save();
};
