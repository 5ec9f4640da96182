#pragma once

#include "app/w_sheet.h"
#include "runtime/datawindow/datawindow.h"

// Lists and prints the registered purchases of blank forms, as they were when it opened.
class w_fpgmjlcx : public w_sheet
{
    Q_OBJECT

public:
    w_fpgmjlcx();

    DataWindow *dw_show;
    QPushButton *cb_2; // preview
    QPushButton *cb_3; // print
    QPushButton *cb_1; // close

protected:
    void open() override;
};
