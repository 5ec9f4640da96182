#pragma once

// Connects sqlca with the connection settings; on failure its error text says why.
bool connectDatabase();
