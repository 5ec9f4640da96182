#pragma once

class Window;

// Centres the window across the screen, with a third of the free height above it. A window
// larger than the screen is not kept on it. Returns 1, or -1 when the screen size is unknown.
int f_center(Window *a_win);
