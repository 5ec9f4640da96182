#pragma once

#include <QDateTime>

// Today as text. 0: "yyyymmddhhmmssss" (the seconds twice); 2: "yyyymm"; 3: "yyyy";
// 1 and any other type: "yyyymmdd".
QString f_getcurrentdate(int ai_type);

// "yyyymmdd"; a null text for a null date.
QString f_kalendratostring(const QDateTime &dt);
