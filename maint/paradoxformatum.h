#pragma once

// The tables of the old file engine (.DB files), read from their bytes: the
// header with the field descriptors, the data blocks chained from the first
// one, the records each block holds, and the value of every kind of field.
// Every read is checked against the bytes given: a damaged or truncated
// file gives a reason (in Hungarian), never a read outside it, and a block
// chain that comes round again ends with an error. Qt Core only, without
// files: pelvano_paradox reads the files and writes what Olvas gives.
//
// The layout. Numbers of the header and of the blocks are little-endian:
//   0x00 word  record size            0x02 word  header size
//   0x04 byte  file type (0: keyed table, 2: table without a key)
//   0x05 byte  block size in KiB      0x06 long  records
//   0x0C word  blocks in the file     0x0E word  first block of the chain
//   0x21 word  fields                 0x25 long  encryption (before 4.0)
//   0x39 byte  file version (3: 3.0, 4: 3.5, 5-9: 4.x, 10-11: 5.x, 12: 7.x)
//   0x49 long  the last value of the auto-increment field
// From version 4.0 the header goes on with 0x5C long encryption and 0x6A
// word code page, and the field descriptors start at 0x78 (before: 0x58):
// type and length, one byte each, per field (a BCD field's second byte
// counts its decimals; it takes 17 bytes). Then a pointer to the table
// name and one per field (4 bytes each, meaningful only in the engine's
// memory), the table name (79 bytes, from version 7.x 261), and the field
// names, each ending with a zero byte. An encrypted table is not read.
// Block n (counted from 1) starts at header size + (n-1) * block size:
// word next block (0: the last), word previous block, and the offset of its
// last record (a signed word: -record size in an empty block); its records
// follow from byte 6. The blocks of the chain hold as many records as the
// header counts. The records' fields are big-endian numbers with their sign
// bit flipped (a negative float has every bit inverted instead); a field
// of zero bytes is empty.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace ParadoxFormatum {

// The field types the header names.
enum Tipus : quint8 {
    Alpha = 0x01,
    Datum = 0x02,
    Short = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Number = 0x06,
    Logical = 0x09,
    MemoBlob = 0x0C,
    Blob = 0x0D,
    FmtMemoBlob = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Ido = 0x14,
    Timestamp = 0x15,
    AutoInc = 0x16,
    Bcd = 0x17,
    Bajtok = 0x18,
};

// Offsets of the header.
namespace Hely {
constexpr int RekordHossz = 0x00;
constexpr int FejlecHossz = 0x02;
constexpr int FajlTipus = 0x04;
constexpr int BlokkMeret = 0x05;
constexpr int RekordSzam = 0x06;
constexpr int HasznaltBlokkok = 0x0A;
constexpr int BlokkSzam = 0x0C;
constexpr int ElsoBlokk = 0x0E;
constexpr int UtolsoBlokk = 0x10;
constexpr int MezoSzam = 0x21;
constexpr int Titkositas = 0x25;
constexpr int Verzio = 0x39;
constexpr int AutoIncErtek = 0x49;
constexpr int AlapFejlecVege = 0x58; // the part every version has
constexpr int Titkositas4 = 0x5C;
constexpr int Kodlap = 0x6A;
constexpr int MezoLeiras = 0x58;
constexpr int MezoLeiras4 = 0x78;
constexpr int BlokkFej = 6;
} // namespace Hely

// Whether a field of this type keeps its value in the table's .MB file.
bool MemoTipus(quint8 tipus);
// The length of the table name in the header of a version.
int TablaNevHossz(int verzio);

struct Mezo {
    QByteArray nev; // in the table's code page
    quint8 tipus = 0;
    int hossz = 0; // bytes in the record
};

struct Fejlec {
    int rekordHossz = 0;
    int fejlecHossz = 0;
    int blokkMeret = 0; // bytes
    int verzio = 0;
    int kodlap = 0; // 0 when the header names none (before version 4.0)
    qint32 autoinc = 0;
    qint32 rekordSzam = 0;
    int blokkSzam = 0;
    int elsoBlokk = 0;
    QList<Mezo> mezok;

    bool vanMemo() const;
};

// The header of the table `db` (the whole .DB file). An error says what is
// wrong in `hiba` and returns std::nullopt; so do the functions below.
std::optional<Fejlec> FejlecOlvas(const QByteArray& db, QString* hiba);

// Where each record starts in `db`, in the table's order: block by block
// along the chain from the first block, as many as the header counts.
std::optional<QList<qsizetype>> RekordHelyek(const QByteArray& db, const Fejlec& f, QString* hiba);

// The whole table as pelvano_paradox writes it: {"kodlap": code page,
// "autoinc": the auto-increment value, "mezok": [{"nev", "tipus", "hossz"}],
// "sorok": [[value per field]]}. Texts (names, alpha fields, memos) are
// their bytes in base64; dates "yyyy-MM-dd", times "HH:mm:ss", timestamps
// both with a space between; numbers and logicals as JSON numbers and
// booleans; BCD and bytes fields their bytes in base64; null for an empty
// field or a value that is no calendar day or time. `mb` is the whole .MB
// file (empty when the table has none); memo values come from it.
std::optional<QJsonObject> Olvas(const QByteArray& db, const QByteArray& mb, QString* hiba);

} // namespace ParadoxFormatum
