#pragma once

#include "framework/text.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

// A dialog or message box that a process shows at this moment and that `matches`, or null.
HWND FindPrompt(const std::function<bool(HWND)>& matches, DWORD process = GetCurrentProcessId());
// The certificate question is any box with Yes and No.
HWND FindCertificateQuestion(DWORD process = GetCurrentProcessId());
HWND FindCredentialPrompt(DWORD process = GetCurrentProcessId());

// Presses IDYES, IDNO, IDOK or IDCANCEL.
void PressPromptButton(HWND prompt, int button);
// Fills in the credential prompt and presses OK.
void TypeCredentials(HWND prompt, const CString& user, const CString& password);

// Plays the user for as long as it lives: a thread of its own calls `answer` once for each window
// that `find` turns up, and `answer` has to make that window go.
class PromptAnswerer
{
public:
    PromptAnswerer(std::function<HWND()> find, std::function<void(HWND)> answer);

    // Is raised before the answer is given.
    int Count() const { return m_count; }

private:
    std::atomic<int> m_count = 0;
    std::jthread m_thread;
};

// Answers every certificate question of a process with IDYES or IDNO.
PromptAnswerer AnswerCertificateQuestions(int button, DWORD process = GetCurrentProcessId());
// Cancels every credential prompt of a process.
PromptAnswerer CancelCredentialPrompts(DWORD process = GetCurrentProcessId());
