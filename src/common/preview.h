#pragma once

class DataWindow;
class QPushButton;

// Switches the print preview with its rulers on or off; the button's caption holds the state.
void togglePreview(QPushButton *button, DataWindow *dataWindow);
