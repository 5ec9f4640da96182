#pragma once

class DataWindow;

// What every window that prints the invoice form dw_fptx shares.

// Applies the left and top print margins of the settings file.
void uf_setmargin(DataWindow *idw);

struct PrintSwitches
{
    bool blackAmounts = false; // print both amounts black and show them dark red afterwards
    bool lock = false;         // make the form read-only afterwards
};

// After a confirmation, prints the data alone onto the pre-printed paper.
void uf_printform(DataWindow *idw, PrintSwitches switches);
