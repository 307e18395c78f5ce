// The other process of the tests that need one.

#include "env/app_state.h"
#include "framework/application.h"
#include "hostlink/host_listener.h"
#include "hostlink/peer/writing.h"

#include <bit>
#include <cstdlib>

namespace {

[[noreturn]] void HoldTheMutex(USharedMemory& store)
{
    const UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, L"Test_mutex"));
    WaitForSingleObject(mutex.get(), INFINITE);
    SetEvent(store.autoEvent(L"ready"));
    for (;;)
        Sleep(INFINITE);
}

int Write(USharedMemory& store)
{
    SetEvent(store.autoEvent(L"ready"));
    const bool nothingLost = WriteManyValues(store, L"peer");
    SetEvent(store.autoEvent(L"written"));
    // The mappings that only this process has touched would go with it.
    store.waitForKey(L"end");
    return nothingLost ? 0 : 1;
}

std::int64_t ProcessorMilliseconds()
{
    constexpr int kTicksPerMillisecond = 10000;
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    return (std::bit_cast<std::int64_t>(kernel) + std::bit_cast<std::int64_t>(user)) / kTicksPerMillisecond;
}

// Notes the processor time that this took, and fails if the listener lives on.
int ListenAndStop(USharedMemory& store)
{
    constexpr DWORD kPatienceMs = 10000;
    const AppState app;
    const std::int64_t before = ProcessorMilliseconds();
    UniqueHandle listener = StartHostListener(nullptr);
    const UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, GetThreadId(listener.get())));
    StopHostListener(std::move(listener));
    store.setValue(L"milliseconds", std::to_wstring(ProcessorMilliseconds() - before));
    return WaitForSingleObject(thread.get(), kPatienceMs) == WAIT_OBJECT_0 ? 0 : 1;
}

// Notes what it was started with, and ends when and how it is told to.
int PlayOakmere(USharedMemory& store, const CStringArray& arguments)
{
    CString joined;
    for (std::size_t position = 1; position < arguments.size(); ++position)
        joined += arguments[position] + L"|";
    store.setValue(L"arguments", joined);
    store.waitForKey(L"end");
    return _wtoi(store.getValue(L"end"));
}

} // namespace

int main()
{
    const CStringArray arguments = AppArguments();
    const CString role = arguments.at(1);
    USharedMemory store(L"Test");

    if (role == L"runoakmere")
        return PlayOakmere(store, arguments);
    if (role == L"hold")
        HoldTheMutex(store);
    if (role == L"write")
        return Write(store);
    if (role == L"listen-and-stop")
        return ListenAndStop(store);
    return 1;
}
