#pragma once

#include "hostlink/shared_memory.h"

// What both of two processes do to one dictionary at the same time, each with keys of its own.

constexpr int kKeysPerWriter = 40;
constexpr int kWritingRounds = 25;

inline CString WrittenKey(const CString& writer, int number)
{
    return writer + std::to_wstring(number);
}

inline CString WrittenValue(const CString& writer, int number, int round)
{
    return WrittenKey(writer, number) + std::wstring((number * 131 + round * 577) % 2000, L'a' + round);
}

inline bool HoldsValuesOfRound(USharedMemory& store, const CString& writer, int round)
{
    for (int number = 0; number < kKeysPerWriter; ++number) {
        if (store.getValue(WrittenKey(writer, number)) != WrittenValue(writer, number, round))
            return false;
    }
    return true;
}

// False as soon as a value is lost.
inline bool WriteManyValues(USharedMemory& store, const CString& writer)
{
    for (int round = 1; round <= kWritingRounds; ++round) {
        for (int number = 0; number < kKeysPerWriter; ++number)
            store.setValue(WrittenKey(writer, number), WrittenValue(writer, number, round));
        if (!HoldsValuesOfRound(store, writer, round))
            return false;
    }
    return true;
}
