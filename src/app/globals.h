#pragma once

#include <QString>

#include <optional>

// Set at login.
inline QString gs_username;
inline QString gs_userid;
// 0 restricts the user; any other level, a missing one included, gives every function.
inline std::optional<int> ii_rightlevel = 0;

// Set by f_initsystem. The company's number and name are empty while it has no record.
inline QString gs_path;
inline QString gs_identification;
inline QString gs_taxername;
