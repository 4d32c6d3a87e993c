#pragma once
// Item codes that several parts of the model test for.

// The measurement group of a record (a property item).
constexpr int kPropertyGroup = 2010;
// The optional judgements of an entry.
constexpr int kFirstOptionalJudge = 1011;
constexpr int kLastOptionalJudge = 1015;

// The user formulas.
inline bool isFormulaItem(int code) { return code >= 42501 && code <= 42503; }
