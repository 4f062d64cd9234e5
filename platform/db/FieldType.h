#pragma once
// Field and parameter data types, numbered as the data-access type codes host code passes.

namespace db {

enum class FieldType : int {
    Empty = 0,
    SmallInt = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7, // a day (QDate); stored as ISO text YYYY-MM-DD
    Text = 8, // variable-length text (BSTR)
    Boolean = 11, // -1 / 0 in storage, bool in value()
    Variant = 12,
    BigInt = 20,
    Binary = 128,
    DateTime = 135, // a moment (QDateTime); stored as YYYY-MM-DD HH:MM:SS
    VarWChar = 202,
    LongVarWChar = 203,
    Chapter = 136 // a child recordset of a grouped set
};

inline bool isTextType(FieldType t)
{
    return t == FieldType::Text || t == FieldType::VarWChar || t == FieldType::LongVarWChar;
}

}
