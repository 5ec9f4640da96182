#pragma once

#include "invoice/issuingwindow.h"

// Issues an ordinary invoice.
class w_fptx : public IssuingWindow
{
    Q_OBJECT

public:
    w_fptx();

    QPushButton *cb_new; // never shown

protected:
    QString amountRefusal(Decimal je) const override;

private:
    void startNewInvoice();
};
