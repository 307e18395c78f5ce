#include "sample_host/console.h"

#include "env/utf8.h"

#include <climits>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Input
{
    UniqueHandle available{CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr)};
    std::mutex lock;
    std::deque<std::optional<CString>> lines;
};

// Never destroyed, since its thread may still be reading when the process ends.
Input& TheInput()
{
    static Input& input = *new Input;
    return input;
}

void Offer(std::optional<CString> line)
{
    Input& input = TheInput();
    const std::scoped_lock lock(input.lock);
    input.lines.push_back(std::move(line));
    ReleaseSemaphore(input.available.get(), 1, nullptr);
}

// Not through the C library, whose lock on the stream would hold up the end of the process.
void ReadLines()
{
    std::string line;
    char byte = 0;
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read > 0) {
        if (byte == '\n')
            Offer(Utf8ToWide(std::exchange(line, {})));
        else if (byte != '\r')
            line += byte;
    }
    Offer(std::nullopt);
}

} // namespace

void PrintLine(const CStringArray& fields)
{
    std::string line;
    for (const CString& field : fields)
        line += ToUtf8(field) + '\t';
    line.back() = '\n';

    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), line.size(), &written, nullptr);
}

HANDLE StartReadingInput()
{
    const HANDLE available = TheInput().available.get();
    std::thread(ReadLines).detach();
    return available;
}

std::optional<CString> TakeInputLine()
{
    Input& input = TheInput();
    const std::scoped_lock lock(input.lock);
    std::optional<CString> line = std::move(input.lines.front());
    input.lines.pop_front();
    return line;
}
