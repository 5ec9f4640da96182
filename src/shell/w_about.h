#pragma once

#include "app/w_sheet.h"

// Shows the telephone numbers of the technical support.
class w_about : public w_sheet
{
    Q_OBJECT

public:
    w_about();

    QLabel *st_1;

protected:
    void open() override;
};
