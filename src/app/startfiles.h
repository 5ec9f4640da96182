#pragma once

// The files of the start directory, which stays the current directory for the whole run.

// The workstation's settings: alert threshold, print margins, last folders.
inline constexpr char settingsFile[] = "system.ini";
// The support telephone numbers and the download address.
inline constexpr char supportFile[] = "support.ini";
// Data source, user and password of the database.
inline constexpr char connectionFile[] = "connection.ini";
inline constexpr char dataSourceFile[] = "odbc.ini";
inline constexpr char databaseFile[] = "TUVO.mdb";
