#include "hostlink/shared_memory.h"

#include "hostlink/super_shared_memory_manager.h"

#include <set>
#include <stdexcept>

namespace {

// A link is stored as the distance from the entry that holds it; that of the header, from itself.
constexpr int kLinkSize = 4;

// Eight bytes that are not ours, then the link to the first entry.
constexpr int kHeaderSize = 12;
constexpr int kFirstEntryField = 0;

constexpr int kKeyField = 0;
constexpr int kValueField = 4;
constexpr int kNextEntryField = 8;
constexpr int kEntrySize = 12;

// A string is a count and that many units, without a terminator.
constexpr int kCountSize = 4;
constexpr std::int64_t kUnitSize = sizeof(wchar_t);

constexpr std::int64_t StringSize(int length)
{
    return kCountSize + kUnitSize * length;
}

static_assert(USharedMemory::kMaxValueLength
              == (USuperSharedMemoryManager::kMaxAllocation - kCountSize) / kUnitSize);

} // namespace

class USharedMemory::ScopedLock
{
public:
    // A mutex whose holder has died is ours like any other. What it left behind is checked as it is read.
    explicit ScopedLock(const UniqueHandle& mutex) : m_mutex(mutex.get())
    {
        WaitForSingleObject(m_mutex, INFINITE);
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    ~ScopedLock() { ReleaseMutex(m_mutex); }

private:
    HANDLE m_mutex;
};

USharedMemory::USharedMemory(const CString& name)
    : m_name(name), m_mutex(CreateMutexW(nullptr, FALSE, name + L"_mutex"))
{
    if (!m_mutex)
        throw std::runtime_error(kMappingError);

    const ScopedLock lock(m_mutex);
    m_memory = std::make_unique<USuperSharedMemoryManager>(name + L"_sm", kHeaderSize);
    m_head = m_memory->getFirstBlock() + m_memory->headerSize() - kLinkSize;
}

CString USharedMemory::getValue(const CString& key)
{
    const ScopedLock lock(m_mutex);
    const Address entry = findEntry(key).match;
    return entry ? readString(addressAt(entry, kValueField)) : CString();
}

void USharedMemory::setValue(const CString& key, const CString& value)
{
    if (key.GetLength() > kMaxValueLength || value.GetLength() > kMaxValueLength)
        throw std::length_error("The text does not fit into a shared memory block.");

    const ScopedLock lock(m_mutex);
    const Search search = findEntry(key);
    if (search.match)
        setEntryValue(search.match, value);
    else
        appendEntry(search.last, key, value);
}

HANDLE USharedMemory::manualEvent(const CString& key)
{
    return cachedEvent(m_name + L"_m_" + key, true);
}

HANDLE USharedMemory::autoEvent(const CString& key)
{
    return cachedEvent(m_name + L"_a_" + key, false);
}

bool USharedMemory::waitForKey(const CString& key)
{
    const HANDLE events[] = {autoEvent(key), manualEvent(key)};
    return WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) != WAIT_FAILED;
}

USharedMemory::Search USharedMemory::findEntry(const CString& key)
{
    const auto follow = [this](Address base, int field) {
        return m_memory->readInt(base + field) == 0 ? 0 : addressAt(base, field);
    };

    Search search;
    std::set<Address> visited;
    for (Address entry = follow(m_head, kFirstEntryField); entry; entry = follow(entry, kNextEntryField)) {
        if (!visited.insert(entry).second)
            throw std::runtime_error(kOffsetError);
        if (readString(addressAt(entry, kKeyField)) == key)
            return {.match = entry};
        search.last = entry;
    }
    return search;
}

void USharedMemory::appendEntry(Address last, const CString& key, const CString& value)
{
    const Address entry = m_memory->allocate(kEntrySize);
    Address keyString = 0;
    try {
        keyString = allocString(key);
        link(entry, kValueField, allocString(value));
    } catch (...) {
        m_memory->deallocate(keyString);
        m_memory->deallocate(entry);
        throw;
    }
    link(entry, kKeyField, keyString);
    m_memory->writeInt(entry + kNextEntryField, 0);

    if (last)
        link(last, kNextEntryField, entry);
    else
        link(m_head, kFirstEntryField, entry);
}

void USharedMemory::setEntryValue(Address entry, const CString& value)
{
    const Address string = m_memory->reallocate(addressAt(entry, kValueField), StringSize(value.GetLength()));
    writeString(string, value);
    link(entry, kValueField, string);
}

USharedMemory::Address USharedMemory::allocString(const CString& text)
{
    const Address string = m_memory->allocate(StringSize(text.GetLength()));
    writeString(string, text);
    return string;
}

void USharedMemory::writeString(Address string, const CString& text)
{
    const auto units = m_memory->bytesAt(string, StringSize(text.GetLength())).subspan(kCountSize);
    m_memory->writeInt(string, text.GetLength());
    std::memcpy(units.data(), text.GetString(), units.size());
}

CString USharedMemory::readString(Address string)
{
    const std::int32_t length = m_memory->readInt(string);
    if (length < 0)
        throw std::runtime_error(kOffsetError);

    const auto units = m_memory->bytesAt(string, StringSize(length)).subspan(kCountSize);
    std::wstring text(length, L'\0');
    std::memcpy(text.data(), units.data(), units.size());
    return text;
}

USharedMemory::Address USharedMemory::addressAt(Address base, int field)
{
    return m_memory->offsetAddress(base, m_memory->readInt(base + field));
}

void USharedMemory::link(Address base, int field, Address target)
{
    m_memory->writeInt(base + field, static_cast<std::int32_t>(m_memory->addressOffset(target, base)));
}

HANDLE USharedMemory::cachedEvent(const CString& name, bool manualReset)
{
    const auto [cached, isNew] = m_events.try_emplace(name);
    if (isNew)
        cached->second.reset(CreateEventW(nullptr, manualReset, FALSE, name));
    return cached->second.get();
}
