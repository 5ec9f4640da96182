#include "app/w_sheet.h"

static WindowStyle withSheetDefaults(WindowStyle style)
{
    if (style.title.isEmpty())
        style.title = "Untitled";
    if (!style.size.isValid())
        style.size = {2080, 1100};
    if (!style.background.isValid())
        style.background = sheetColor;
    return style;
}

w_sheet::w_sheet(const WindowStyle &style)
    : Window(withSheetDefaults(style))
{}
