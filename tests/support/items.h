#pragma once

#include "support/workstation.h"

// The table behind the object d_test_list.
inline void createItemTable()
{
    run("CREATE TABLE item (id INT PRIMARY KEY, name VARCHAR(50), day VARCHAR(8),"
        " price VARCHAR(20), flag VARCHAR(1) DEFAULT '0')");
}

// Item n is called "item" + n, costs n and is dated 20051001.
inline void addItems(int count)
{
    run("INSERT INTO item (id, name, day, price)"
        " WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)"
        " SELECT n, 'item' || n, '20051001', n FROM numbers",
        {count});
}

inline const Values october = {"20051001", "20051031"};
