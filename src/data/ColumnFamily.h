#pragma once

#include "platform/RecordMap.h"

namespace tarnix {

/// Maps one column for each of `keys`, named by `name(key)`, to that element of a record's array.
template<class Record, class Array, class Keys>
void AddFamily(RecordMap<Record>& columns, Array Record::*array, const Keys& keys,
    QString (*name)(typename Keys::value_type), const char* declaredType = nullptr)
{
    for (const auto key : keys) {
        columns.Add(
            name(key), [ array, key ](auto& record) -> auto& { return (record.*array)[key]; }, declaredType);
    }
}

} // namespace tarnix
