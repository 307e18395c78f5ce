#pragma once

#include <cstddef>

// A growable array of units of one size, which are moved as plain bytes. New units are zero.
class CQN_RawArray
{
public:
    explicit CQN_RawArray(int unitSize);
    CQN_RawArray(const CQN_RawArray&) = delete;
    CQN_RawArray& operator=(const CQN_RawArray&) = delete;
    ~CQN_RawArray();

    int GetSize() const { return m_size; }
    int GetCapacity() const { return m_capacity; }

    // A size that no array can have empties this one; a lack of memory leaves it as it was. A step of
    // zero lets the array grow by half its size, and a negative one keeps the step that it has.
    bool SetSize(int size, int growStep = -1);
    // Null when there is no such unit.
    void* GetAt(int index) const;
    // Answers the first of the new units, or null with the array left as it was.
    void* InsertSpaceAt(int index, int count);
    bool Assign(const CQN_RawArray& other);

private:
    int MaxSize() const;
    std::byte* UnitAt(int index) const { return m_data + index * m_unitSize; }

    std::byte* m_data = nullptr;
    int m_size = 0;
    int m_capacity = 0;
    int m_growStep = 0;
    int m_unitSize;
};
