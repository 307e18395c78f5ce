#pragma once

#include "driver/wait.h"
#include "driver/window.h"
#include "framework/handles.h"

#include <array>
#include <type_traits>

namespace driver {

// A value in the process that owns a window. Windows does not carry the structures of the common
// controls' messages across processes, so they have to lie on the other side already.
template <typename Value>
requires std::is_trivially_copyable_v<Value>
class Remote
{
public:
    explicit Remote(HWND window)
        : m_window(window), m_process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                                  FALSE, ProcessOf(window))),
          m_address(VirtualAllocEx(m_process.get(), nullptr, sizeof(Value), MEM_COMMIT, PAGE_READWRITE))
    {
        if (!m_address)
            throw Error("No memory could be had in a window's process; it may have ended");
    }

    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;
    ~Remote() { VirtualFreeEx(m_process.get(), m_address, 0, MEM_RELEASE); }

    // Means something only in the other process.
    Value* Address() const { return static_cast<Value*>(m_address); }

    Value Read() const
    {
        Value value;
        if (!ReadProcessMemory(m_process.get(), m_address, &value, sizeof value, nullptr))
            throw Error("A process's memory could not be read; it may have ended");
        return value;
    }

    // Sends a message whose lParam points to `value`, and answers what the window made of the value.
    Value Exchange(UINT message, WPARAM wParam, const Value& value) const
    {
        if (!WriteProcessMemory(m_process.get(), m_address, &value, sizeof value, nullptr))
            throw Error("A process's memory could not be written; it may have ended");
        Ask(m_window, message, wParam, reinterpret_cast<LPARAM>(m_address));
        return Read();
    }

private:
    HWND m_window;
    UniqueHandle m_process;
    void* m_address;
};

// Room in another process for the text of an item.
class RemoteText
{
public:
    static constexpr int kCapacity = 512;

    explicit RemoteText(HWND window) : m_buffer(window) {}

    wchar_t* Address() const { return reinterpret_cast<wchar_t*>(m_buffer.Address()); }
    CString Read() const { return m_buffer.Read().data(); }

private:
    Remote<std::array<wchar_t, kCapacity>> m_buffer;
};

} // namespace driver
