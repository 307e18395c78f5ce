#include "support/sample_host.h"

#include "driver/input.h"
#include "env/utf8.h"
#include "support/files.h"
#include "support/printers.h"
#include "support/wait.h"

#include <ranges>

namespace {

// Ample, so that the host never has to wait for the test to read.
constexpr DWORD kPipeSize = 1 << 20;

struct Pipe
{
    Pipe() { EXPECT_TRUE(CreatePipe(reading.put(), writing.put(), nullptr, kPipeSize)); }

    UniqueHandle reading;
    UniqueHandle writing;
};

HANDLE Inheritable(const UniqueHandle& handle)
{
    SetHandleInformation(handle.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle.get();
}

CStringArray ArgumentsFor(const SampleHostOptions& options)
{
    CStringArray arguments{L"--email",        options.userEmail, L"--select",
                           options.selectKey, L"--program",      options.program};
    const std::pair<bool, const wchar_t*> switches[] = {{!options.editor, L"--viewer"},
                                                        {options.hideReviewActions, L"--hide-actions"},
                                                        {!options.startProgram, L"--no-start"},
                                                        {options.stay, L"--stay"}};
    for (const auto& [wanted, name] : switches) {
        if (wanted)
            arguments.emplace_back(name);
    }
    return arguments;
}

DWORD Number(const CString& text)
{
    return std::stoul(text.GetString());
}

std::optional<DWORD> ExitCodeOf(const UniqueHandle& process)
{
    DWORD code = 0;
    if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0 && GetExitCodeProcess(process.get(), &code))
        return code;
    return std::nullopt;
}

} // namespace

void PrintTo(const SeenCommand& command, std::ostream* out)
{
    *out << testing::PrintToString(CStringArray{command.word, command.argument, command.folder});
}

SampleHost::SampleHost(const SampleHostOptions& options)
{
    if (options.startProgram)
        driver::ParkPointer();
    Pipe input;
    Pipe output;
    m_host.emplace(BuildPath(L"tools\\sample_host.exe"), ArgumentsFor(options),
                   driver::StandardStreams{Inheritable(input.reading), Inheritable(output.writing)});
    m_input = std::move(input.writing);
    m_output = std::move(output.reading);

    AwaitOutput([this] { return !m_reports[L"ready"].empty() || !m_reports[L"error"].empty(); });
}

SampleHost::~SampleHost()
{
    // The programs are in the host's job and go with it, but not at once, and the next test must not
    // meet them.
    m_host.reset();
    for (const UniqueHandle& program : std::views::values(m_programs))
        WaitForSingleObject(program.get(), std::chrono::milliseconds(kTestDeadline).count());
}

DWORD SampleHost::StartProgram(const CString& selectKey)
{
    const std::vector<Fields>& started = m_reports[L"started"];
    const std::size_t before = started.size();
    driver::ParkPointer();
    Steer(L"start " + selectKey);
    return started.size() > before ? Number(started.back()[0]) : 0;
}

std::optional<DWORD> SampleHost::WaitForProgramExit(DWORD processId)
{
    const DWORD id = processId ? processId : m_firstProgram;
    std::optional<DWORD> code;
    AwaitOutput([&] {
        // The handle serves when the host has gone, the host's word when the program went too quickly.
        code = ExitCodeOf(m_programs[id]);
        for (const Fields& ended : m_reports[L"ended"]) {
            if (!m_programs[id] && Number(ended[0]) == id)
                code = Number(ended[1]);
        }
        return code.has_value();
    });
    return code;
}

void SampleHost::Quit()
{
    Steer(L"quit");
    WaitForHostExit();
}

std::optional<DWORD> SampleHost::WaitForHostExit()
{
    if (!AwaitOutput([this] { return m_host->HasEnded(); }))
        return std::nullopt;
    return m_host->AwaitExitCode();
}

SeenCommand SampleHost::NextCommand()
{
    if (!AwaitOutput([this] { return m_commandsSettled > m_commandsTaken; }))
        return {};
    return Commands()[m_commandsTaken++];
}

std::vector<SeenCommand> SampleHost::Commands()
{
    ReadOutput();
    std::vector<SeenCommand> commands;
    for (const Fields& fields : m_reports[L"command"])
        commands.push_back({fields.at(0), fields.at(1), fields.at(2)});
    return commands;
}

CStringArray SampleHost::Output()
{
    ReadOutput();
    return m_lines;
}

void SampleHost::HoldReply()
{
    Steer(L"hold");
}

void SampleHost::ReleaseReply()
{
    Steer(L"release");
}

void SampleHost::FailReply()
{
    Steer(L"fail");
}

void SampleHost::Steer(const CString& line)
{
    const std::size_t before = m_reports[L"done"].size();
    const std::string bytes = ToUtf8(line) + '\n';
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(m_input.get(), bytes.data(), bytes.size(), &written, nullptr))
        << "the host has gone";
    AwaitOutput([&] { return m_reports[L"done"].size() > before; });
}

void SampleHost::ReadOutput()
{
    DWORD count = 0;
    if (!PeekNamedPipe(m_output.get(), nullptr, 0, nullptr, &count, nullptr) || count == 0)
        return;
    std::string bytes(count, '\0');
    ReadFile(m_output.get(), bytes.data(), count, &count, nullptr);

    for (const char byte : bytes.substr(0, count)) {
        if (byte == '\n')
            NoteLine(Utf8ToWide(std::exchange(m_partialLine, {})));
        else
            m_partialLine += byte;
    }
}

void SampleHost::NoteLine(const CString& line)
{
    m_lines.push_back(line);
    Fields fields;
    for (const auto field : std::views::split(line.View(), L'\t'))
        fields.emplace_back(std::wstring(field.begin(), field.end()));
    if (fields.empty())
        return;

    const CString kind = fields.front();
    fields.erase(fields.begin());
    m_reports[kind].push_back(fields);

    if (kind == L"replied" || kind == L"held")
        m_commandsSettled = m_reports[L"command"].size();
    if (kind == L"started") {
        const DWORD id = Number(fields[0]);
        m_programs[id].reset(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id));
        m_firstProgram = m_firstProgram ? m_firstProgram : id;
    }
}

bool SampleHost::AwaitOutput(const std::function<bool()>& condition)
{
    const bool met = WaitUntil([&] {
        ReadOutput();
        return condition();
    });
    EXPECT_TRUE(met) << "the sample host has printed " << testing::PrintToString(m_lines);
    return met;
}
