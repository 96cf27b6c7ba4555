#pragma once

#include <sqlite3.h>

#include <fstream>
#include <string>

namespace testsupport {

// Makes the first entry of an SQLite file's index name a row its table does not have: SQLite's
// quick check passes such a file, and every look-up through the index then fails as damaged. The
// entry must be short (a one-byte length) and end in a small row id, as a few short rows give.
inline bool damageFirstIndexEntry(const std::string& path, const std::string& index)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    long page = 0;
    long pageSize = 0;
    sqlite3_stmt* ask = nullptr;
    const std::string root = "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                             "WHERE type = 'index' AND name = ?1";
    if (sqlite3_prepare_v2(db, root.c_str(), -1, &ask, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(ask, 1, index.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(ask) == SQLITE_ROW) {
            page = sqlite3_column_int(ask, 0);
            pageSize = sqlite3_column_int(ask, 1);
        }
    }
    sqlite3_finalize(ask);
    sqlite3_close(db);
    if (page < 1 || pageSize < 512) {
        return false;
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const long start = (page - 1) * pageSize;
    unsigned char cell[2] = {};
    file.seekg(start + 8); // a leaf's first cell pointer
    file.read(reinterpret_cast<char*>(cell), 2);
    const long offset = start + (cell[0] << 8 | cell[1]);
    file.seekg(offset);
    const int payload = file.get(); // the record's length; the row id is its last byte
    if (payload <= 0 || payload >= 128) {
        return false;
    }
    file.seekp(offset + payload);
    file.put('\xff');
    return static_cast<bool>(file);
}

} // namespace testsupport
