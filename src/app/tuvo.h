#pragma once

#include <QtGlobal>

// The application object. It lives inside the QApplication's lifetime.
class tuvo
{
public:
    tuvo();
    ~tuvo();
    Q_DISABLE_COPY_MOVE(tuvo)

    // Connects, initialises the system and opens the login window. False, after the operator has
    // been told why, when the database cannot be reached and the program must end.
    bool open();
};
