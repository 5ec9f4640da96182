#pragma once

#include "invoice/issuingwindow.h"

// Issues a red-letter invoice: a new invoice with a negative amount that reverses the stored
// invoice whose objectid the window is opened with. That source is only read.
class w_fptx_hzfp : public IssuingWindow
{
    Q_OBJECT

public:
    w_fptx_hzfp();

    DataWindow *dw_old; // the source invoice; never shown

protected:
    void open() override;
    QString amountRefusal(Decimal je) const override;
};
