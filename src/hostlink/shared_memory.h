#pragma once

#include "framework/handles.h"
#include "framework/text.h"
#include "hostlink/memory_manager.h"

#include <map>
#include <memory>

// A dictionary of texts that every process which opens the same name shares. The host has its own
// code for the same bytes, so neither the layout nor the order of allocation may change.
//
// A dictionary that cannot be opened or grown, or that is damaged, throws std::runtime_error. An
// instance belongs to one thread at a time.
class USharedMemory
{
public:
    // In UTF-16 units, for keys too: a text has to fit into one mapping.
    static constexpr int kMaxValueLength = 2041;

    explicit USharedMemory(const CString& name);

    // Empty for a key that was never set.
    CString getValue(const CString& key);
    // Throws std::length_error for a key or value that is too long. After any failure the key still
    // has its old value.
    void setValue(const CString& key, const CString& value);

    // The dictionary keeps these handles. Null when the event could not be created.
    HANDLE manualEvent(const CString& key);
    HANDLE autoEvent(const CString& key);
    // Waits, for as long as it takes, for either event of the key. False when the wait failed.
    bool waitForKey(const CString& key);

private:
    using Address = UMemoryManager::Address;

    class ScopedLock;

    struct Search
    {
        Address match = 0;
        // Where the search ended without a match; 0 in an empty dictionary.
        Address last = 0;
    };

    // The caller of these holds the mutex.
    Search findEntry(const CString& key);
    void appendEntry(Address last, const CString& key, const CString& value);
    void setEntryValue(Address entry, const CString& value);
    Address allocString(const CString& text);
    void writeString(Address string, const CString& text);
    CString readString(Address string);
    Address addressAt(Address base, int field);
    void link(Address base, int field, Address target);

    HANDLE cachedEvent(const CString& name, bool manualReset);

    CString m_name;
    UniqueHandle m_mutex;
    std::unique_ptr<UMemoryManager> m_memory;
    // The header's field that leads to the first entry.
    Address m_head = 0;
    std::map<CString, UniqueHandle> m_events;
};
